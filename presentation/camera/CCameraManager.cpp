/*
 * Keeps the camera on the skater through a rig that follows the skater's position and a camera
 * that moves relative to that rig. A profile or state change picks a destination node, then either
 * cuts to it or starts a timed move that UpdateCamera advances step by step, while UpdatePlatform
 * moves the rig. Fixed views for triggers, menus and continues are written into one shared
 * override node and shown with the camera detached from the rig. Initialize must run first,
 * because it creates the preset data the views come from. The rest applies quality presets and
 * keeps real and blob shadows in step.
 */
#include "presentation/camera/CCameraManager.h"

#include <cmath>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CCasManager.h"
#include "economy/CCasModel.h"
#include "engine/CallTrace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"
#include "presentation/camera/DCamera.h"
#include "progression/career/CCareerManager.h"
#include "screens/CMenuSettings.h"
#include "skater/CSkater.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"

namespace zandrel {

namespace {

using engine::Quaternion;
using engine::Vector3;

// The normalised blend of two unit rotations along the shorter arc.
Quaternion Nlerp(const Quaternion& a, Quaternion b, float t) {
    // A quaternion and its negative are the same rotation, but a negative dot product means the
    // blend would go the long way round. Flipping b turns a dot of -0.9 into 0.9.
    if (glm::dot(a, b) < 0.0f) b = -b;
    // A weighted sum of two unit quaternions is generally shorter than one, so it is scaled back
    // to a unit rotation.
    return CCameraNode::Normalised(a * (1.0f - t) + b * t);
}

// The presets and profiles as the game ships them, for use before Initialize.
const DCamera& BuiltIn() {
    // Built on the first call and shared afterwards, so references into it stay valid.
    static const DCamera camera;
    return camera;
}

}  // namespace

CCameraManager::CCameraManager() = default;
CCameraManager::~CCameraManager() = default;

void CCameraManager::Initialize(CGame& g) {
    game = &g;
    xForm = &transform();
    // A camera transform that was already assigned is kept; otherwise it comes from the game
    // camera.
    if (!CameraTransform && GameCamera) CameraTransform = &GameCamera->transform();
    if (g.skater) skaterXform = &g.skater->transform();
    data = std::make_unique<DCamera>();
    wallplantUpdateEndTime = kClosedWindow;
    // Each wall window stays open for one full ordinary transition, counted from the start of the
    // move.
    wallplantUpdateEndDelay = data->TransitionTime();
    walldropUpdateEndTime = kClosedWindow;
    walldropUpdateEndDelay = data->TransitionTime();
    engine::TraceCall(*this, "CCameraManager::Initialize");
}

void CCameraManager::PostInitialize() {}

void CCameraManager::OnBeginRun() {}

void CCameraManager::OnEndRun() {}

// ---------------------------------------------------------------------------
// Profiles and states

const CFollowCamProfile* CCameraManager::currentCamProfile() const {
    // OVERRIDE lies outside the follow profiles, so it yields null here, as does any call before
    // Initialize.
    if (!data || cameraProfile < 0 || cameraProfile >= kFollowProfileCount) return nullptr;
    const auto it = data->FollowCamProfiles.find(cameraProfileNames[cameraProfile]);
    return it == data->FollowCamProfiles.end() ? nullptr : &it->second;
}

void CCameraManager::ChangeProfile(eCameraProfile profile, eCameraState state, float transitionTime,
                                   bool lookAt) {
    engine::TraceCall(*this, "CCameraManager::ChangeProfile({})", NameOf(profile));
    // Detached where it stands, so the move to the override view starts from there.
    if (profile == OVERRIDE && cameraProfile != OVERRIDE && CameraTransform) {
        // Adding the positions is enough because the rig never turns. Once the parent is gone,
        // local and world positions are the same, which is why override nodes hold world
        // positions.
        const Vector3 world = transform().position() + CameraTransform->localPosition();
        CameraTransform->SetParent(nullptr, true);
        CameraTransform->SetPosition(world);
    }
    cameraProfile = profile;
    showProfile();
    // Must be set before SetState, which otherwise only records the state while the override view
    // shows.
    stateChangeFromProfileChange = true;
    SetState(state, transitionTime, lookAt);
}

void CCameraManager::SetState(eCameraState state, float transitionTime, bool lookAt) {
    engine::TraceCall(*this, "CCameraManager::SetState({}, {:g})", NameOf(state), transitionTime);
    // Recorded ahead of the override test below, so the skater's latest state is known when a
    // follow profile comes back.
    CameraState = state;
    // Any state change ends a freeze, even one that is only recorded.
    freezeCamera = false;
    if (cameraProfile == OVERRIDE) {
        // The skater's own changes are only recorded while a fixed view shows.
        if (!stateChangeFromProfileChange) return;
    } else if (CameraTransform && !CameraTransform->parent()) {
        // Leaving the override view puts the camera back under the rig, where node positions are
        // offsets from the rig again.
        CameraTransform->SetParent(&transform(), true);
    }
    lookAtSkater = lookAt;
    stateChangeFromProfileChange = false;
    overrideMoveTime = transitionTime;
    // When no node fits, as for a menu state or a missing skater, the previous destination stays
    // in use.
    if (const CCameraNode* node = chooseDestination()) destinationNode = node;
    if (!destinationNode || !CameraTransform) return;
    // Exactly zero means a cut. A negative time still starts a move, and moveDuration then uses
    // the preset's transition time.
    if (transitionTime == 0.0f) {
        snapToDestination();
    } else {
        startMove();
    }
}

void CCameraManager::showProfile() const {
    CMenuHud* hud = game && game->MenuManager ? game->MenuManager->menuHud.get() : nullptr;
    if (!hud || !hud->DevActiveCamera) return;
    // The range test also guards the array index below, as OVERRIDE has no entry among the names.
    const bool follow = cameraProfile >= 0 && cameraProfile < kFollowProfileCount;
    hud->DevActiveCamera->SetText(
        follow ? std::string(cameraProfileNames[static_cast<std::size_t>(cameraProfile)])
               : std::string("Override"));
}

const CCameraNode* CCameraManager::chooseDestination() const {
    if (!data) return nullptr;
    // Comes before the profile and skater checks, so fixed views work without a skater.
    if (cameraProfile == OVERRIDE) return &data->OverrideNode;
    const CFollowCamProfile* profile = currentCamProfile();
    const CSkater* skater = game ? game->skater.get() : nullptr;
    if (!profile || !skater) return nullptr;
    const int tier = skater->SpeedIndex();
    // A direction of 0 counts as not forward.
    const bool forward = skater->HorizontalDirection() > 0;
    switch (CameraState) {
        case CAM_VERT:
            return profile->VertNode(tier);
        case CAM_EXITVERT:
            // Coming out of vert, the tier follows the current speed, whereas the three tier
            // states below name theirs directly.
            return profile->TierNode(tier, forward);
        case CAM_TIER1:
            return profile->TierNode(0, forward);
        case CAM_TIER2:
            return profile->TierNode(1, forward);
        case CAM_TIER3:
            return profile->TierNode(2, forward);
        default:
            return nullptr;  // a menu state keeps the destination it had
    }
}

void CCameraManager::snapToDestination() {
    overrideMoveTime = -1.0f;
    // Both flags are set, so UpdateCamera has no move to make and tracks the skater at once if
    // asked to.
    atDestination = true;
    atLookAt = true;
    // The position goes first because the look-at rotation is measured from where the camera
    // stands.
    CameraTransform->SetLocalPosition(destinationNode->Position);
    CameraTransform->SetLocalRotation(lookAtSkater ? lookAtSkaterRotation()
                                                   : destinationNode->Orientation());
    // The rig jumps as well; otherwise a cut would still show it catching up with the skater.
    transform().SetPosition(skaterPosition());
}

void CCameraManager::startMove() {
    currentTransitionLerpTime = 0.0f;
    atDestination = false;
    atLookAt = false;
    // The move starts from the present pose, so interrupting one move with another does not make
    // the picture jump.
    startPosition = CameraTransform->localPosition();
    endPosition = destinationNode->Position;
    startRotation = CCameraNode::Normalised(CameraTransform->localRotation());
    endRotation = destinationNode->Orientation();
    openWindows();
}

// A move started in a wall plant or a wall drop opens that window; any other closes both.
void CCameraManager::openWindows() {
    const CSkater* skater = game ? game->skater.get() : nullptr;
    const auto state = skater ? skater->SkaterState : CSkater::SKATER_MENU;
    const float now = world().clock().time();
    // Both are closed first, so a window left from an earlier wall move cannot shorten this one.
    // With a delay of 2, a wall plant move begun at time 10 keeps its window open until 12.
    wallplantUpdateEndTime = kClosedWindow;
    walldropUpdateEndTime = kClosedWindow;
    if (state == CSkater::SKATER_WALLPLANT) wallplantUpdateEndTime = now + wallplantUpdateEndDelay;
    if (state == CSkater::SKATER_WALLDROP) walldropUpdateEndTime = now + walldropUpdateEndDelay;
}

void CCameraManager::TriggeredCamera(eCameraProfile profile, const Vector3& position,
                                     const Quaternion& rotation, float transitionTime,
                                     bool lookAt) {
    engine::TraceCall(*this, "CCameraManager::TriggeredCamera({})", NameOf(profile));
    if (profile == OVERRIDE && data) {
        Vector3 at = position;
        // In endless mode the trigger's position is relative to its piece, so the piece's position
        // is added. A view at x 5 on a piece at x 200 ends up at x 205.
        if (game && game->GameMode() == CGame::MODE_ENDLESS && game->EndlessManager &&
            game->EndlessManager->currentPiece) {
            at += game->EndlessManager->currentPiece->transform().position();
        }
        data->OverrideNode = CCameraNode(at, rotation);
    }
    // The present state is passed on unchanged, since a trigger changes the view and not what the
    // skater is doing.
    ChangeProfile(profile, CameraState, transitionTime, lookAt);
}

void CCameraManager::MenuCamera(eCameraState state, float transitionTime) {
    if (!data || state < CAM_MAINMENU || state > CAM_SHOPRECORDS) return;
    // States without a case of their own, and the consumables and perks pages, show the outfits
    // view. Those two pages also cut to it regardless of the requested time.
    const CCameraNode* node = &data->ShopOutfitsNode;
    switch (state) {
        case CAM_MAINMENU:
            node = &data->MainMenuNode;
            break;
        case CAM_SHOPCONSUMABLES:
        case CAM_SHOPPERKS:
            transitionTime = 0.0f;
            break;
        case CAM_SHOPTRICKS:
            node = &data->ShopTricksNode;
            break;
        case CAM_SHOPINFO:
            node = &data->ShopInfoNode;
            break;
        case CAM_SHOPCRATE:
            node = &data->ShopCrateNode;
            break;
        case CAM_SHOPRECORDS:
            node = &data->ShopRecordsNode;
            break;
        default:
            break;
    }
    // The node is copied, so later changes to the override view leave the menu preset untouched.
    data->OverrideNode = *node;
    // CameraState is passed instead of the menu state, so the play state survives the visit to the
    // menu.
    ChangeProfile(OVERRIDE, CameraState, transitionTime, false);
}

void CCameraManager::OnContinue() {
    engine::TraceCall(*this, "CCameraManager::OnContinue");
    if (!data || !game) return;
    // The base is the practice node in a practice run, else the respawn point, else the skater.
    // The continue node's position is an offset from it: a base of (100, 2, 0) and an offset of
    // (0, 3, -5) put the camera at (100, 5, -5).
    Vector3 base = skaterPosition();
    const bool practice = game->CareerManager && game->CareerManager->InPractice();
    if (practice && game->skateshop.SkateshopPracticeNode) {
        base = game->skateshop.SkateshopPracticeNode->position();
    } else if (game->RespawnPoint) {
        base = game->RespawnPoint->transform().position();
    } else {
        engine::Log::Warning("# # # NO RESPAWN POINT: the continue camera frames the skater !!!");
    }
    data->OverrideNode =
        CCameraNode(base + data->ContinueNode.Position, data->ContinueNode.Rotation);
    // A cut, so the camera does not sweep across the level from where the run ended.
    ChangeProfile(OVERRIDE, CameraState, 0.0f, false);
}

void CCameraManager::OnGoToCrate() {
    prePauseCameraState = CameraState;
    prePauseCameraProfile = cameraProfile;
    prePauseLookAtSkater = lookAtSkater;
    // A copy is needed because profile and state alone do not describe a fixed view, and
    // MenuCamera overwrites the shared node.
    if (data) prePauseOverrideNode = data->OverrideNode;
}

void CCameraManager::OnReturnFromCrate() {
    // A trigger's fixed view comes back as it was, not as the crate view.
    if (data && prePauseCameraProfile == OVERRIDE) data->OverrideNode = prePauseOverrideNode;
    // Has to follow the restored node, since the cut reads its position straight away. OnGoToCrate
    // must have run before, or the saved values are not those of the interrupted view.
    ChangeProfile(prePauseCameraProfile, prePauseCameraState, 0.0f, prePauseLookAtSkater);
}

std::optional<float> CCameraManager::BailTransitionTime() const {
    if (!data) return std::nullopt;
    return data->BailTransitionTime();
}

void CCameraManager::FreezeCamera() {
    // Only UpdatePlatform looks at this flag: the rig stops following, while UpdateCamera can
    // still finish a move or turn towards the skater.
    freezeCamera = true;
    engine::TraceCall(*this, "CCameraManager::FreezeCamera");
}

// ---------------------------------------------------------------------------
// The per-step routines: no lookups, no allocation.

float CCameraManager::getModifiedPercent(float p, efunction function) {
    // Each curve maps 0 to 0 and 1 to 1, so only the pace between the ends differs. At p = 0.5
    // ease-in gives about 0.29, ease-out about 0.71, exponential 0.25, and both smooth steps 0.5.
    constexpr float kPi = 3.1415927f;
    switch (function) {
        case F_EASEIN:
            return 1.0f - std::cos(p * kPi / 2.0f);
        case F_EASEOUT:
            return std::sin(p * kPi / 2.0f);
        case F_EXPONENTIAL:
            return p * p;
        case F_SMOOTHSTEP:
            return p * p * (3.0f - 2.0f * p);
        case F_SMOOTHERSTEP:
            return p * p * p * (p * (6.0f * p - 15.0f) + 10.0f);
        case F_LINEAR:
        default:
            return p;
    }
}

float CCameraManager::moveDuration(float now) const {
    const float transition = data ? data->TransitionTime() : 2.0f;
    // An open wall window takes precedence over the time requested for the move, and the drop is
    // tested before the plant.
    if (now < walldropUpdateEndTime) return wallDropShare * transition;
    if (now < wallplantUpdateEndTime) return wallPlantShare * transition;
    // The -1 left by a finished move or a cut falls through to the preset's transition time.
    return overrideMoveTime > 0.0f ? overrideMoveTime : transition;
}

void CCameraManager::UpdateCamera() {
    if (!CameraTransform) return;
    const engine::Clock& clock = world().clock();
    // The fixed step is used as the elapsed time, so this has to run once per fixed step for moves
    // to last as long as intended.
    const float dt = clock.fixedDeltaTime();
    const float duration = moveDuration(clock.time());
    if (!atDestination) {
        // With look-at on, the camera first turns to the skater in place, and only then travels to
        // its destination.
        if (lookAtSkater && !atLookAt) {
            stepLookAtTurn(dt);
        } else {
            stepMove(dt, duration);
        }
    }
    // Comes after the move so that it aims from the new position. It also completes a turn whose
    // time ran out in this same step.
    if (lookAtSkater && atLookAt) CameraTransform->SetLocalRotation(lookAtSkaterRotation());
}

void CCameraManager::stepLookAtTurn(float dt) {
    currentTransitionLerpTime += dt;
    if (currentTransitionLerpTime > lookAtTime) {
        // The turn and the move share this timer, so it must go back to zero or the move would
        // start part of the way along.
        currentTransitionLerpTime = 0.0f;
        atLookAt = true;
        return;  // the tracking that follows turns it the rest of the way
    }
    // Worked out anew each step because the skater keeps moving during the turn.
    endRotation = lookAtSkaterRotation();
    CameraTransform->SetLocalRotation(
        Nlerp(startRotation, endRotation, currentTransitionLerpTime / lookAtTime));
}

void CCameraManager::stepMove(float dt, float duration) {
    currentTransitionLerpTime += dt;
    // The last step usually overshoots, so the exact destination is set here instead of a blend
    // beyond 1. With a positive time step, a zero duration also ends here, before the division
    // below.
    if (currentTransitionLerpTime > duration) {
        overrideMoveTime = -1.0f;
        atDestination = true;
        CameraTransform->SetLocalPosition(destinationNode->Position);
        if (!lookAtSkater) CameraTransform->SetLocalRotation(destinationNode->Orientation());
        return;
    }
    const float w = getModifiedPercent(currentTransitionLerpTime / duration, MoveFunction);
    CameraTransform->SetLocalPosition(startPosition + (endPosition - startPosition) * w);
    // Skipped with look-at on, where UpdateCamera sets the rotation itself.
    if (!lookAtSkater) CameraTransform->SetLocalRotation(Nlerp(startRotation, endRotation, w));
}

void CCameraManager::UpdatePlatform(const Vector3& position) {
    if (freezeCamera) return;
    engine::Transform& rig = transform();
    if (cameraProfile == OVERRIDE) {
        // The camera is detached in this view, so moving the rig does not move the picture; it
        // only keeps the rig with the skater for the return.
        rig.SetPosition(position);
        return;
    }
    const float scale = world().clock().timeScale();
    const float verticalLag = data ? data->VerticalLag() : 0.4f;
    const Vector3 at = rig.position();
    // Sideways the rig follows exactly, but height and depth close only a share of the gap. With a
    // lag of 0.4, a rig at height 1 and a target at 2, it moves to 1.4, or to 1.2 at half time
    // scale.
    rig.SetPosition({position.x, engine::math::Lerp(at.y, position.y, verticalLag * scale),
                     engine::math::Lerp(at.z, position.z, depthLag * scale)});
}

engine::Transform* CCameraManager::skaterTransform() const {
    if (skaterXform) return skaterXform.get();
    return game && game->skater ? &game->skater->transform() : nullptr;
}

Vector3 CCameraManager::skaterPosition() const {
    const engine::Transform* skater = skaterTransform();
    // Without a skater the rig's own position is used, so callers always get a usable point.
    return skater ? skater->position() : transform().position();
}

// Looks from the camera to the skater, world up; the rig never turns, so
// local and world rotations agree.
Quaternion CCameraManager::lookAtSkaterRotation() const {
    return engine::math::LookRotation(skaterPosition() - CameraTransform->position());
}

// ---------------------------------------------------------------------------
// Quality presets and shadows

int CCameraManager::savedQuality() const {
    const CSave* record = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    // A missing save reads as preset 0, and in savedShadowsOn as shadows off.
    return record ? record->Quality : 0;
}

bool CCameraManager::savedShadowsOn() const {
    const CSave* record = game && game->SaveManager ? game->SaveManager->Save.get() : nullptr;
    return record && record->ShadowsOn;
}

engine::QualitySettings* CCameraManager::engineQuality() const {
    auto* render = world().GetSystem<engine::RenderSystem>();
    return render ? &render->quality() : nullptr;
}

const std::vector<CQualitySettingsProfile>& CCameraManager::presets() const {
    return (data ? *data : BuiltIn()).qualitySettingsProfiles;
}

const CQualitySettingsProfile& CCameraManager::GetQualitySettingsProfile() const {
    const auto& all = presets();
    const int last = static_cast<int>(all.size()) - 1;
    const int quality = savedQuality();
    // Out-of-range values are clamped to the nearest preset: with four presets, 7 gives index 3
    // and -2 gives index 0. The list must hold at least one preset.
    return all[static_cast<std::size_t>(quality < 0 ? 0 : quality > last ? last : quality)];
}

void CCameraManager::ApplyLaunchPreset(int quality, bool shadowsOn,
                                       engine::QualitySettings& settings) {
    // Uses the built-in presets so that it works before Initialize has created the data. An
    // unknown quality changes nothing here, instead of being clamped.
    const auto& all = BuiltIn().qualitySettingsProfiles;
    if (quality < 0 || quality >= static_cast<int>(all.size())) return;
    const CQualitySettingsProfile& preset = all[static_cast<std::size_t>(quality)];
    preset.ApplyPictureSettings(settings);
    preset.ApplyDetailSettings(settings);
    settings.shadows = shadowsOn ? preset.shadows : engine::QualitySettings::ShadowQuality::Disable;
}

void CCameraManager::SetQualitySetting(int quality) {
    engine::TraceCall(*this, "CCameraManager::SetQualitySetting({})", quality);
    engine::QualitySettings* settings = engineQuality();
    if (!data || !settings) return;
    if (quality < 0 || quality >= static_cast<int>(data->qualitySettingsProfiles.size())) {
        engine::Log::Warningf("# # # NO QUALITY PRESET: {} !!!", quality);
        return;
    }
    const CQualitySettingsProfile& preset =
        data->qualitySettingsProfiles[static_cast<std::size_t>(quality)];
    preset.ApplyPictureSettings(*settings);
    const bool presetShadows = preset.shadows != engine::QualitySettings::ShadowQuality::Disable;
    // The player's saved choice comes first: with shadows off, no preset turns them on.
    if (!savedShadowsOn()) {
        settings->shadows = engine::QualitySettings::ShadowQuality::Disable;
    } else if (game && game->GameState() != CGame::GAME_LOAD) {
        // Only a change of the toggle runs its handler, which switches the shadows.
        CMenuSettings* page = game->MenuManager ? game->MenuManager->menuSettings.get() : nullptr;
        if (page && page->shadowsToggle) page->shadowsToggle->SetIsOn(presetShadows);
    } else if (game) {
        // During loading the element is switched directly and the save updated by hand, without
        // going through the settings page.
        game->ToggleGameElement(CGame::SHADOWS, presetShadows);
        if (game->SaveManager && game->SaveManager->Save)
            game->SaveManager->Save->ShadowsOn = presetShadows;
    }
    preset.ApplyDetailSettings(*settings);
}

void CCameraManager::ToggleShadows(bool on) {
    engine::TraceCall(*this, "CCameraManager::ToggleShadows({})", on);
    if (engine::QualitySettings* settings = engineQuality()) {
        // The level comes from the saved quality, so the save must already hold the new quality
        // when a preset change leads here.
        settings->shadows = on ? GetQualitySettingsProfile().shadows
                               : engine::QualitySettings::ShadowQuality::Disable;
    }
    // Blob shadows stand in for real ones, so they are shown exactly when the real ones are
    // switched off, even if there is no render system.
    showBlobShadows(!on);
}

bool CCameraManager::ShadowsOn() const {
    // Reads the engine's current setting and not the saved choice, so it is false when the active
    // preset has shadows disabled.
    const engine::QualitySettings* settings = engineQuality();
    return settings && settings->shadows != engine::QualitySettings::ShadowQuality::Disable;
}

void CCameraManager::showBlobShadows(bool show) {
    if (!game) return;
    const auto blob = [show](const CCasModel* model) {
        if (model && model->BlobShadow) model->BlobShadow->gameObject().SetActive(show);
    };
    // The skater in the run and the model in the skateshop are separate objects, and both must
    // change together.
    if (game->skater) blob(game->skater->CasModel.get());
    if (game->CasManager) blob(game->CasManager->skateshopCasModel.get());
}

}  // namespace zandrel
