/*
 * Turns a layer or a profile number into one area's look and sound. SetLayer maps the layer to a
 * profile and SetProfile does the work in a fixed order: suns, shadow distance, ambient colours,
 * ambience, sky. Initialize must come first, as it stores the game through which the save, camera,
 * sound and sky managers are reached; when one of those is absent, the step that needs it is
 * skipped.
 */
#include "presentation/effects/CAmbienceManager.h"

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/RenderSystem.h"
#include "presentation/camera/CCameraManager.h"

namespace zandrel {

namespace {

using L = CEndlessManager;

// The profile of each layer; -1 for the layers without one.
int ProfileOfLayer(CEndlessManager::eLayer layer) {
    switch (layer) {
        case L::STREETS:
            return 1;
        case L::SUBWAYS:
            return 2;
        case L::ROOFTOPS:
            return 3;
        case L::CLOUDS:
            return 4;
        // Space and the mines end up at -1, so SetLayer leaves the profile applied before in
        // place.
        case L::SPACE:
        case L::MINES:
            break;
    }
    return -1;
}

}  // namespace

void CAmbienceManager::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CAmbienceManager::Initialize");
    // Until a profile is applied the shop's sun alone lights the scene.
    for (std::size_t i = 0; i < AreaProfiles.size(); ++i) {
        if (engine::Light* light = AreaProfiles[i].DirectionalLight.get())
            light->SetEnabled(i == 0);
    }
}

void CAmbienceManager::PostInitialize() {}

void CAmbienceManager::OnBeginRun() {}

void CAmbienceManager::OnEndRun() {}

void CAmbienceManager::SetLayer(CEndlessManager::eLayer layer) {
    engine::TraceCall(*this, "CAmbienceManager::SetLayer({})", CEndlessManager::LayerName(layer));
    const int profile = ProfileOfLayer(layer);
    if (profile >= 0) SetProfile(profile);
}

// Writes straight into the renderer's quality settings. With an override of 0 or less the distance
// goes back to the quality preset's, so that the value of the area before does not linger; without
// a camera manager it stays as it was.
void CAmbienceManager::applyShadowDistance(const CAreaProfile& profile) {
    auto* render = world().GetSystem<engine::RenderSystem>();
    if (!render) return;
    float& distance = render->quality().shadowDistance;
    if (profile.ShadowDistanceOverride > 0.0f) {
        distance = profile.ShadowDistanceOverride;
    } else if (game && game->CameraManager) {
        distance =
            static_cast<float>(game->CameraManager->GetQualitySettingsProfile().shadowDistance);
    }
}

void CAmbienceManager::SetProfile(int index) {
    // Checked before anything is changed, so a bad number leaves the old area whole: with five
    // profiles, -1 and 5 are refused.
    if (index < 0 || index >= static_cast<int>(AreaProfiles.size())) {
        engine::Log::Errorf("CAmbienceManager::SetProfile(), no area profile {} of {}", index,
                            AreaProfiles.size());
        return;
    }
    profileIndex = index;
    for (int i = 0; i < static_cast<int>(AreaProfiles.size()); ++i) {
        if (engine::Light* light = AreaProfiles[i].DirectionalLight.get())
            light->SetEnabled(i == index);
    }
    const CAreaProfile& profile = AreaProfiles[index];
    const CSave* record = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // Without a save, or with shadows off in it, the shadow distance is not touched.
    if (record && record->ShadowsOn) applyShadowDistance(profile);
    if (auto* render = world().GetSystem<engine::RenderSystem>()) {
        engine::RenderSettings& settings = render->settings();
        settings.ambientSkyColor = profile.SceneLighting.AmbientSkyColor;
        settings.ambientEquatorColor = profile.SceneLighting.AmbientEquatorColor;
        settings.ambientGroundColor = profile.SceneLighting.AmbientGroundColor;
    }
    if (game && game->SoundManager) {
        // Raised before the call, so that TriggeredLayer runs with it set.
        game->SoundManager->ForceReplayAmbience = true;
        game->SoundManager->TriggeredLayer(profile.AmbienceSound);
    }
    if (profile.Skybox.IsSet() && game && game->SkyboxManager)
        game->SkyboxManager->ChangeSkybox(profile.Skybox);
}

void CAmbienceManager::TogglePostProcessing(bool /*on*/) {}

}  // namespace zandrel
