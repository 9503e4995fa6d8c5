#pragma once

#include "engine/Math.h"

namespace engine {

// The engine's graphics quality settings, as the game's presets set them.
// The renderer honours `pixelLightCount` (0: lit at the vertices), `shadows`,
// `shadowResolution`, `shadowDistance`, `masterTextureLimit`, `anisotropicFiltering`
// (a software rasteriser gets none), `billboardsFaceCameraPosition` and
// `softwareSceneScale`; the window honours `vSyncCount`. The rest are kept
// for the game to read back (no preset asks for `antiAliasing`).
struct QualitySettings {
    enum class AnisotropicFiltering { Disable, Enable, ForceEnable };
    enum class ShadowQuality { Disable, HardOnly, All };
    enum class ShadowResolution { Low, Medium, High, VeryHigh };
    enum class ShadowProjection { CloseFit, StableFit };
    enum class BlendWeights { OneBone, TwoBones, FourBones };

    int pixelLightCount = 1;
    int masterTextureLimit = 0;  // top mip levels left out (1 = half size)
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    int antiAliasing = 0;
    bool softParticles = false;
    bool realtimeReflectionProbes = false;
    bool billboardsFaceCameraPosition = true;  // else they face the camera plane
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    float shadowDistance = 50.0f;  // world units from the camera
    float shadowNearPlaneOffset = 0.0f;
    int shadowCascades = 0;
    Vector3 shadowCascade4Split{0.1f, 0.2f, 0.4f};
    float shadowCascade2Split = 0.333f;
    BlendWeights blendWeights = BlendWeights::TwoBones;
    int vSyncCount = 1;  // 0: paced by the target frame rate alone
    float lodBias = 1.0f;
    // The 3D scene's size as a share of the window's on a software rasteriser,
    // stretched over it before the UI is drawn at full size; 1 on a GPU.
    float softwareSceneScale = 1.0f;
    int maximumLODLevel = 0;
    int particleRaycastBudget = 256;
    int asyncUploadTimeSlice = 0;
    int asyncUploadBufferSize = 0;

    // Shadow map size in texels for `shadowResolution`.
    int ShadowMapSize() const {
        switch (shadowResolution) {
            case ShadowResolution::Low:
                return 512;
            case ShadowResolution::Medium:
                return 1024;
            case ShadowResolution::High:
                return 2048;
            case ShadowResolution::VeryHigh:
                return 4096;
        }
        return 1024;
    }
};

}  // namespace engine
