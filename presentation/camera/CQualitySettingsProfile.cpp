/*
 * Holds one quality preset and copies it into the engine's settings in two halves. The shadow type
 * is in neither half: it is left to the caller, to be set between ApplyPictureSettings and
 * ApplyDetailSettings, so real-time shadows can be off while the rest of the preset still applies.
 * Both halves write only to the settings passed in.
 */
#include "presentation/camera/CQualitySettingsProfile.h"

namespace zandrel {

// The arguments come in the column order of the preset table in DCamera::qualitySettings.
// Neighbouring ints, like neighbouring bools, are interchangeable to the compiler, so a swapped
// pair still builds. shadowNearPlaneOffset, maximumLODLevel and the two upload values have no
// argument and keep their default of 0.
CQualitySettingsProfile::CQualitySettingsProfile(
    int pixelLights, int textureLimit, Q::AnisotropicFiltering anisotropic, int aa,
    bool softParticlesOn, bool reflectionProbes, bool billboardsFacePosition,
    Q::ShadowQuality shadowType, Q::ShadowResolution resolution, Q::ShadowProjection projection,
    int distance, int cascades, const engine::Vector3& cascade4Split, float cascade2Split,
    Q::BlendWeights weights, int vSync, float bias, int raycastBudget, float sceneScale)
    : pixelLightCount(pixelLights),
      masterTextureLimit(textureLimit),
      anisotropicFiltering(anisotropic),
      antiAliasing(aa),
      softParticles(softParticlesOn),
      realtimeReflectionProbes(reflectionProbes),
      billboardsFaceCameraPosition(billboardsFacePosition),
      shadows(shadowType),
      shadowResolution(resolution),
      shadowProjection(projection),
      shadowDistance(distance),
      shadowCascades(cascades),
      shadowCascade4Split(cascade4Split),
      shadowCascade2Split(cascade2Split),
      blendWeights(weights),
      vSyncCount(vSync),
      lodBias(bias),
      particleRaycastBudget(raycastBudget),
      softwareSceneScale(sceneScale) {}

void CQualitySettingsProfile::ApplyPictureSettings(engine::QualitySettings& quality) const {
    quality.pixelLightCount = pixelLightCount;
    quality.masterTextureLimit = masterTextureLimit;
    quality.anisotropicFiltering = anisotropicFiltering;
    quality.antiAliasing = antiAliasing;
    quality.softParticles = softParticles;
    quality.realtimeReflectionProbes = realtimeReflectionProbes;
    quality.billboardsFaceCameraPosition = billboardsFaceCameraPosition;
    quality.softwareSceneScale = softwareSceneScale;
}

void CQualitySettingsProfile::ApplyDetailSettings(engine::QualitySettings& quality) const {
    quality.shadowResolution = shadowResolution;
    quality.shadowProjection = shadowProjection;
    // Presets hold whole world units, while the engine's setting is a float.
    quality.shadowDistance = static_cast<float>(shadowDistance);
    quality.shadowNearPlaneOffset = static_cast<float>(shadowNearPlaneOffset);
    quality.shadowCascades = shadowCascades;
    quality.shadowCascade4Split = shadowCascade4Split;
    quality.shadowCascade2Split = shadowCascade2Split;
    quality.blendWeights = blendWeights;
    quality.vSyncCount = vSyncCount;
    quality.lodBias = lodBias;
    quality.maximumLODLevel = maximumLODLevel;
    quality.particleRaycastBudget = particleRaycastBudget;
    quality.asyncUploadTimeSlice = asyncUploadTimeSlice;
    quality.asyncUploadBufferSize = asyncUploadBufferSize;
}

}  // namespace zandrel
