#pragma once

#include "engine/Math.h"
#include "engine/render/QualitySettings.h"

namespace zandrel {

// One graphics quality preset: a value for each of the engine's quality
// settings. Our renderer draws by the shadow type, the shadow map's
// resolution, the shadow distance, the texture limit, anisotropic filtering,
// the billboards' facing and the 3D scene's size on a software rasteriser,
// and the window by vSyncCount. The rest are applied and kept for the game
// to read back, but change nothing on screen:
// pixelLightCount, antiAliasing, softParticles, realtimeReflectionProbes,
// shadowProjection, shadowNearPlaneOffset, the cascades and their splits,
// blendWeights, lodBias, maximumLODLevel, particleRaycastBudget (our
// particles do not collide) and the upload time slice and buffer size.
class CQualitySettingsProfile {
public:
    using Q = engine::QualitySettings;

    int pixelLightCount = 0;
    int masterTextureLimit = 0;  // top mip levels left out (1 = half size)
    Q::AnisotropicFiltering anisotropicFiltering = Q::AnisotropicFiltering::Disable;
    int antiAliasing = 0;  // multisample count
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = false;
    Q::ShadowQuality shadows = Q::ShadowQuality::Disable;
    Q::ShadowResolution shadowResolution = Q::ShadowResolution::Low;
    Q::ShadowProjection shadowProjection = Q::ShadowProjection::StableFit;
    int shadowDistance = 0;         // world units
    int shadowNearPlaneOffset = 0;  // world units
    int shadowCascades = 0;
    engine::Vector3 shadowCascade4Split{0.0f};  // fractions of the shadow distance
    float shadowCascade2Split = 0.0f;           // fraction of the shadow distance
    Q::BlendWeights blendWeights = Q::BlendWeights::OneBone;
    int vSyncCount = 0;  // vertical blanks per frame
    float lodBias = 0.0f;
    int maximumLODLevel = 0;
    int particleRaycastBudget = 0;  // ray casts per frame
    int asyncUploadTimeSlice = 0;   // ms per frame
    int asyncUploadBufferSize = 0;  // MB
    float softwareSceneScale =
        1.0f;  // the 3D scene's share of the window's size on a CPU rasteriser

    CQualitySettingsProfile(int pixelLightCount, int masterTextureLimit,
                            Q::AnisotropicFiltering anisotropicFiltering, int antiAliasing,
                            bool softParticles, bool realtimeReflectionProbes,
                            bool billboardsFaceCameraPosition, Q::ShadowQuality shadows,
                            Q::ShadowResolution shadowResolution,
                            Q::ShadowProjection shadowProjection, int shadowDistance,
                            int shadowCascades, const engine::Vector3& shadowCascade4Split,
                            float shadowCascade2Split, Q::BlendWeights blendWeights, int vSyncCount,
                            float lodBias, int particleRaycastBudget, float softwareSceneScale);

    // The settings applied before the shadow type: lights, textures, filtering, billboards.
    void ApplyPictureSettings(engine::QualitySettings& quality) const;
    // The settings applied after it: the shadow map, skinning, sync, detail, budgets.
    void ApplyDetailSettings(engine::QualitySettings& quality) const;
};

}  // namespace zandrel
