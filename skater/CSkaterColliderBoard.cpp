#include "skater/CSkaterColliderBoard.h"

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/camera/CCameraManager.h"
#include "presentation/effects/CSkyboxManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CCheckpoint.h"
#include "world/level/CTriggerBail.h"
#include "world/level/CTriggerBoost.h"
#include "world/level/CTriggerCamera.h"
#include "world/level/CTriggerCameraVolume.h"
#include "world/level/CTriggerGap.h"
#include "world/level/CTriggerGrind.h"
#include "world/level/CTriggerLayerTransition.h"
#include "world/level/CTriggerLayerUI.h"
#include "world/level/CTriggerShatter.h"
#include "world/level/CTriggerSkybox.h"
#include "world/level/CTriggerSlomo.h"
#include "world/level/CTriggerSound.h"
#include "world/level/CTriggerSpeedTransition.h"
#include "world/level/CTriggerStairs.h"
#include "world/level/CTriggerTeleport.h"
#include "world/level/CTriggerTerrainSound.h"
#include "world/level/CTriggerTerrainSoundOverride.h"
#include "world/level/CTriggerTierTransition.h"
#include "world/level/CTriggerTierUI.h"
#include "world/level/CTriggerTransfer.h"

namespace zandrel {

namespace {

CGame* Game() {
    return CGame::Instance;
}

template <class T>
T* On(engine::SceneObject& object) {
    return object.GetComponent<T>();
}

}  // namespace

void CSkaterColliderBoard::Initialize(CSkater& s) {
    skater = &s;
}

bool CSkaterColliderBoard::listening() const {
    return skater && skater->SkaterState != CSkater::SKATER_BAIL;
}

void CSkaterColliderBoard::OnTriggerEnter(engine::Collider& other) {
    if (!skater) return;
    engine::SceneObject& object = other.gameObject();
    if (skater->SkaterState == CSkater::SKATER_BAIL) {
        if (object.CompareTag("failsafe")) skater->HandleFailsafeInRagdoll();
        return;
    }
    enter(object, object.tag());
}

void CSkaterColliderBoard::OnTriggerStay(engine::Collider& other) {
    if (!listening()) return;
    engine::SceneObject& object = other.gameObject();
    if (!object.CompareTag("sound")) return;
    CGame* g = Game();
    auto* override = On<CTriggerTerrainSoundOverride>(object);
    if (override && g && g->SoundManager)
        g->SoundManager->TriggeredTerrainSoundOverride(*override, true);
}

void CSkaterColliderBoard::OnTriggerExit(engine::Collider& other) {
    if (!listening()) return;
    engine::SceneObject& object = other.gameObject();
    exit(object, object.tag());
}

void CSkaterColliderBoard::Update() {
    if (!listening() || !endSlomo) return;
    if (world().clock().time() <= endSlomoTime) return;
    endSlomo = false;
    skater->RestoreTime();
}

void CSkaterColliderBoard::enter(engine::SceneObject& object, std::string_view tag) {
    CGame* g = Game();
    CSkater& s = *skater;
    if (tag == "failsafe") {
        s.HitFailsafeTrigger = true;
    } else if (tag == "layer") {
        if (auto* t = On<CTriggerLayerTransition>(object)) {
            engine::Log::Info("Trigger - layer");
            if (g && g->CareerManager) g->CareerManager->SwitchLayer(*t);
        }
    } else if (tag == "shatter") {
        if (auto* t = On<CTriggerShatter>(object)) t->DoShatter();
    } else if (tag == "sound") {
        if (!g || !g->SoundManager) return;
        if (auto* terrain = On<CTriggerTerrainSound>(object)) {
            g->SoundManager->TriggeredTerrainSound(*terrain);
        } else if (auto* sound = On<CTriggerSound>(object)) {
            g->SoundManager->TriggeredSound(*sound);
        }
    } else if (tag == "skybox") {
        if (auto* t = On<CTriggerSkybox>(object); t && g && g->SkyboxManager)
            g->SkyboxManager->TriggeredChangeSkybox(*t);
    } else if (tag == "layerUI") {
        auto* t = On<CTriggerLayerUI>(object);
        if (!t) return;
        const bool rising = s.VerticalDirection() >= 1;
        const bool due = (rising && t->LoadingPhase == CTriggerLayerUI::PRE_LOAD) ||
                         (!rising && t->LoadingPhase == CTriggerLayerUI::POST_LOAD);
        if (due && HudOf(Game())) HudOf(Game())->BeginStreamLoading(t, nullptr);
    } else if (tag == "tierUI") {
        auto* t = On<CTriggerTierUI>(object);
        if (!t) return;
        const bool right = s.HorizontalDirection() >= 1;
        const bool due = (right && t->LoadingPhase == CTriggerTierUI::PRE_LOAD) ||
                         (!right && t->LoadingPhase == CTriggerTierUI::POST_LOAD);
        if (due && HudOf(Game())) HudOf(Game())->BeginStreamLoading(nullptr, t);
    } else if (tag == "slomo") {
        auto* t = On<CTriggerSlomo>(object);
        if (!t) return;
        if (t->Direction != CTriggerSlomo::BOTH &&
            static_cast<int>(t->Direction) != s.HorizontalDirection())
            return;
        if (t->Time != 0.0f) {
            endSlomo = true;
            // Game time runs slowed too: this ends after about Time real seconds.
            endSlomoTime = world().clock().time() + t->Time * s.slowTimeScale;
        }
        s.SlowTime();
    } else if (tag == "bail") {
        s.HitBailTrigger(On<CTriggerBail>(object));
        if (auto* shatter = On<CTriggerShatter>(object)) shatter->DoShatter();
        if (auto* sound = On<CTriggerSound>(object)) {
            engine::Log::Info("also calling sound");
            if (g && g->SoundManager) g->SoundManager->TriggeredSound(*sound);
        }
    } else if (tag == "tier") {
        if (auto* t = On<CTriggerTierTransition>(object); t && g && g->EndlessManager) {
            g->EndlessManager->AdvanceTier(t->tierDivision);
        }
    } else if (tag == "speed") {
        if (auto* t = On<CTriggerSpeedTransition>(object)) s.TriggeredSpeedChange(*t);
    } else if (tag == "camera") {
        auto* t = On<CTriggerCameraVolume>(object);
        if (t && g && g->CameraManager) {
            g->CameraManager->TriggeredCamera(
                static_cast<CCameraManager::eCameraProfile>(t->InsideFollowCam), t->InsidePos,
                t->InsideRot, t->EnterTransitionTime, t->InsideLookAtSkater);
        }
    } else if (tag == "grindTrigger") {
        if (auto* t = On<CTriggerGrind>(object); t && t->CheckEnterGroup())
            s.EnterGrind(t->zOffset);
    } else if (tag == "teleport") {
        if (auto* t = On<CTriggerTeleport>(object)) s.OnEnterTeleportTrigger(t);
    } else if (tag == "prompt") {
        CMenuHudTraining* training = HudTrainingOf(Game());
        if (!training || !g || !g->CareerManager) return;
        if (g->CareerManager->InTrainingStreet()) {
            training->SetInGrindTrigger(true);
        } else if (g->CareerManager->InTrainingAirs()) {
            training->SetInBoostTrigger(true);
        }
    } else if (tag == "transfer") {
        if (auto* t = On<CTriggerTransfer>(object)) s.TransferTrigger = t;
    } else if (tag == "checkpoint") {
        engine::SceneObject* parent = object.parent();
        if (auto* c = parent ? On<CCheckpoint>(*parent) : nullptr) c->HitCheckpoint(true);
    } else if (tag == "boost") {
        if (auto* t = On<CTriggerBoost>(object)) s.Boost(*t);
    } else if (tag == "stairs") {
        if (auto* t = On<CTriggerStairs>(object)) t->EnterStairs(true);
    }
}

void CSkaterColliderBoard::exit(engine::SceneObject& object, std::string_view tag) {
    CGame* g = Game();
    CSkater& s = *skater;
    if (tag == "sound") {
        auto* t = On<CTriggerTerrainSoundOverride>(object);
        if (t && g && g->SoundManager) g->SoundManager->TriggeredTerrainSoundOverride(*t, false);
    } else if (tag == "slomo") {
        if (auto* t = On<CTriggerSlomo>(object); t && t->Time == 0.0f) s.RestoreTime();
    } else if (tag == "camera") {
        if (!g || !g->CameraManager) return;
        if (auto* t = On<CTriggerCamera>(object)) {
            if (s.HorizontalDirection() <= 0) {
                g->CameraManager->TriggeredCamera(
                    static_cast<CCameraManager::eCameraProfile>(t->LeftFollowCam), t->LeftPos,
                    t->LeftRot, t->LeftTransitionTime, t->LeftLookAtSkater);
            } else {
                g->CameraManager->TriggeredCamera(
                    static_cast<CCameraManager::eCameraProfile>(t->RightFollowCam), t->RightPos,
                    t->RightRot, t->RightTransitionTime, t->RightLookAtSkater);
            }
        } else if (auto* v = On<CTriggerCameraVolume>(object)) {
            g->CameraManager->TriggeredCamera(
                static_cast<CCameraManager::eCameraProfile>(v->OutsideFollowCam), v->OutsidePos,
                v->OutsideRot, v->ExitTransitionTime, v->OutsideLookAtSkater);
        }
    } else if (tag == "grindTrigger") {
        if (auto* t = On<CTriggerGrind>(object); t && t->CheckExitGroup()) s.ExitGrind();
    } else if (tag == "prompt") {
        CMenuHudTraining* training = HudTrainingOf(Game());
        if (!training || !g || !g->CareerManager) return;
        if (g->CareerManager->InTrainingStreet()) {
            training->SetInGrindTrigger(false);
        } else if (g->CareerManager->InTrainingAirs()) {
            training->SetInBoostTrigger(false);
        }
    } else if (tag == "transfer") {
        if (On<CTriggerTransfer>(object)) s.TransferTrigger = nullptr;
    } else if (tag == "checkpoint") {
        engine::SceneObject* parent = object.parent();
        if (auto* c = parent ? On<CCheckpoint>(*parent) : nullptr) c->HitCheckpoint(false);
    } else if (tag == "gap") {
        if (auto* t = On<CTriggerGap>(object); t && g && g->GoalManager)
            g->GoalManager->OnEnterGap(*t);
    }
}

}  // namespace zandrel
