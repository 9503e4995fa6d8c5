/*
 * Maps a volume's tag, the collider that touched it and the contact event to a handler. Dispatch
 * reads the tag from the contact, Find picks the row, and the handler fetches the component it
 * needs from the volume, then calls the skater, the component itself, or a manager or interface
 * reached through the contact's game. The handlers keep no state of their own: whatever must last
 * from enter to exit is held by the objects they call.
 */
#include "world/level/DTriggerTags.h"

#include "core/CGame.h"
#include "core/ICameraDirector.h"
#include "core/ISoundPlayer.h"
#include "engine/SceneObject.h"
#include "progression/career/CCareerManager.h"
#include "progression/goals/CGoalManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterColliderBoard.h"
#include "skater/CSkaterColliderPickups.h"
#include "world/ambient/CPedestrian.h"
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
#include "world/level/CTriggerPickup.h"
#include "world/level/CTriggerPrompt.h"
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
#include "world/level/ILevelView.h"
#include "world/level/ISkybox.h"

namespace zandrel {

namespace {

using Contact = DTriggerTags::Contact;

// The handler of a row that reads component T: nothing without one.
template <class T, void (*Run)(const Contact&, T&)>
void With(const Contact& c) {
    // Run is bound at compile time, so each instantiation has the plain signature that the table
    // stores, while Run itself gets a reference that is known to exist.
    if (T* data = c.volume.GetComponent<T>()) Run(c, *data);
}

// --- the skater's own rows ---

void failsafe(const Contact& c) {
    // A bailing skater has only its ragdoll left to catch.
    if (c.skater.SkaterState == CSkater::SKATER_BAIL) {
        c.skater.HandleFailsafeInRagdoll();
    } else {
        // Outside a bail the hit is only recorded on the skater; nothing is moved from here.
        c.skater.HitFailsafeTrigger = true;
    }
}

void slomoEnter(const Contact& c, CTriggerSlomo& t) {
    // A direction of 0 matches only a BOTH volume, since LEFT is -1 and RIGHT is 1.
    if (!t.Matches(c.skater.HorizontalDirection())) return;
    // A timed volume hands its end to the board, and slomoExit then leaves it alone. With Time 2
    // the board gets 2 and the exit does nothing; with Time 0 the exit is what restores time.
    if (t.Time != 0.0f && c.board) c.board->EndSlomoAfter(t.Time);
    c.skater.SlowTime();
}

void slomoExit(const Contact& c, CTriggerSlomo& t) {
    // Direction is not checked again: leaving an untimed volume restores time even if slomoEnter
    // turned the skater away.
    if (t.Time == 0.0f) c.skater.RestoreTime();
}

// Also without bail data; a prop or a sound on the same volume goes with it.
void bail(const Contact& c) {
    c.skater.HitBailTrigger(c.volume.GetComponent<CTriggerBail>());
    if (auto* shatter = c.volume.GetComponent<CTriggerShatter>()) shatter->DoShatter();
    auto* sound = c.volume.GetComponent<CTriggerSound>();
    ISoundPlayer* player = SoundPlayerOf(&c.game);
    if (sound && player) player->TriggeredSound(*sound);
}

void speed(const Contact& c, CTriggerSpeedTransition& t) {
    c.skater.TriggeredSpeedChange(t);
}

void grindEnter(const Contact& c, CTriggerGrind& t) {
    // Both grind handlers ask the volume's group first, so the skater hears of an entry or exit
    // only when that check agrees. The exit passes no offset.
    if (t.CheckEnterGroup()) c.skater.EnterGrind(t.zOffset);
}

void grindExit(const Contact& c, CTriggerGrind& t) {
    if (t.CheckExitGroup()) c.skater.ExitGrind();
}

void teleport(const Contact& c, CTriggerTeleport& t) {
    c.skater.OnEnterTeleportTrigger(&t);
}

void transferEnter(const Contact& c, CTriggerTransfer& t) {
    // The skater has one slot for this: a newer volume replaces the older one, and transferExit
    // empties it.
    c.skater.TransferTrigger = &t;
}

void transferExit(const Contact& c, CTriggerTransfer&) {
    c.skater.TransferTrigger = nullptr;
}

void boost(const Contact& c, CTriggerBoost& t) {
    c.skater.Boost(t);
}

// --- the level's volumes and the managers they call ---

void careerLayer(const Contact& c, CTriggerLayerTransition& t) {
    // The layer tag has two rows. This one runs when the board enters and needs the career
    // manager; endlessLayer runs on a ray hit and needs the endless manager. In a mode without the
    // manager, its row does nothing.
    if (c.game.CareerManager) c.game.CareerManager->SwitchLayer(t);
}

void endlessLayer(const Contact& c, CTriggerLayerTransition& t) {
    if (c.game.EndlessManager) c.game.EndlessManager->SwitchLayer(t);
}

void shatter(const Contact&, CTriggerShatter& t) {
    t.DoShatter();
}

// A terrain sound, else a plain one.
void soundEnter(const Contact& c) {
    ISoundPlayer* sound = SoundPlayerOf(&c.game);
    if (!sound) return;
    // A volume that carries just an override shares this tag but has neither component, so
    // entering it plays nothing here; soundStay picks it up.
    if (auto* terrain = c.volume.GetComponent<CTriggerTerrainSound>()) {
        sound->TriggeredTerrainSound(*terrain);
    } else if (auto* plain = c.volume.GetComponent<CTriggerSound>()) {
        // Layer and direction are not checked here; the whole component goes to the player, which
        // has PlaysFor at hand to filter it.
        sound->TriggeredSound(*plain);
    }
}

void soundStay(const Contact& c, CTriggerTerrainSoundOverride& t) {
    // Sent again on every stay event while the board is inside; soundExit sends the false that
    // ends the override.
    if (ISoundPlayer* sound = SoundPlayerOf(&c.game)) sound->TriggeredTerrainSoundOverride(t, true);
}

void soundExit(const Contact& c, CTriggerTerrainSoundOverride& t) {
    if (ISoundPlayer* sound = SoundPlayerOf(&c.game))
        sound->TriggeredTerrainSoundOverride(t, false);
}

void skybox(const Contact& c, CTriggerSkybox& t) {
    if (ISkybox* sky = SkyboxOf(&c.game)) sky->TriggeredChangeSkybox(t);
}

void layerUi(const Contact& c, CTriggerLayerUI& t) {
    // Layer markers are judged by vertical travel, tier markers by horizontal travel.
    if (!t.FiresFor(c.skater.VerticalDirection())) return;
    // Exactly one of the two arguments is set, which tells the view whether a layer or a tier
    // marker began the loading. Keep the order in step with tierUi.
    if (ILevelView* view = LevelViewOf(&c.game)) view->BeginStreamLoading(&t, nullptr);
}

void tierUi(const Contact& c, CTriggerTierUI& t) {
    if (!t.FiresFor(c.skater.HorizontalDirection())) return;
    if (ILevelView* view = LevelViewOf(&c.game)) view->BeginStreamLoading(nullptr, &t);
}

void tier(const Contact& c, CTriggerTierTransition& t) {
    if (c.game.EndlessManager) c.game.EndlessManager->AdvanceTier(t.tierDivision);
}

// Handles camera volumes only. A CTriggerCamera under the same tag does not fit this row and does
// its work in cameraExit, where the side of leaving is known.
void cameraEnter(const Contact& c, CTriggerCameraVolume& t) {
    ICameraDirector* camera = CameraDirectorOf(&c.game);
    if (!camera) return;
    camera->TriggeredCamera(t.InsideFollowCam, t.InsidePos, t.InsideRot, t.EnterTransitionTime,
                            t.InsideLookAtSkater);
}

// A camera trigger by the side it is left to (standing still counts as
// left), else a camera volume's outside.
void cameraExit(const Contact& c) {
    ICameraDirector* camera = CameraDirectorOf(&c.game);
    if (!camera) return;
    // The trigger is looked up first, so on a volume with both components the outside view of the
    // camera volume is not applied.
    if (auto* t = c.volume.GetComponent<CTriggerCamera>()) {
        if (c.skater.HorizontalDirection() > 0) {
            camera->TriggeredCamera(t->RightFollowCam, t->RightPos, t->RightRot,
                                    t->RightTransitionTime, t->RightLookAtSkater);
        } else {
            camera->TriggeredCamera(t->LeftFollowCam, t->LeftPos, t->LeftRot, t->LeftTransitionTime,
                                    t->LeftLookAtSkater);
        }
    } else if (auto* v = c.volume.GetComponent<CTriggerCameraVolume>()) {
        camera->TriggeredCamera(v->OutsideFollowCam, v->OutsidePos, v->OutsideRot,
                                v->ExitTransitionTime, v->OutsideLookAtSkater);
    }
}

// The training spots' prompts: grinds in the street spot, boosts in the airs spot.
void prompt(const Contact& c, bool inside) {
    ILevelView* view = LevelViewOf(&c.game);
    CCareerManager* career = c.game.CareerManager.get();
    // All three are needed: a view, prompts in that view, and a career manager to name the spot.
    // In neither training spot both flags stay as they are.
    if (!view || !view->HasTrainingPrompts() || !career) return;
    if (career->InTrainingStreet()) {
        view->SetInGrindTrigger(inside);
    } else if (career->InTrainingAirs()) {
        view->SetInBoostTrigger(inside);
    }
}

void promptEnter(const Contact& c, CTriggerPrompt&) {
    prompt(c, true);
}

void promptExit(const Contact& c, CTriggerPrompt&) {
    prompt(c, false);
}

// The checkpoint sits on the volume's parent.
void checkpoint(const Contact& c, bool entering) {
    // A volume without a parent, or whose parent has no CCheckpoint, is ignored.
    engine::SceneObject* parent = c.volume.parent();
    if (auto* point = parent ? parent->GetComponent<CCheckpoint>() : nullptr)
        point->HitCheckpoint(entering);
}

void checkpointEnter(const Contact& c) {
    checkpoint(c, true);
}

void checkpointExit(const Contact& c) {
    checkpoint(c, false);
}

void stairs(const Contact&, CTriggerStairs& t) {
    // The volume only ever asks for the planks to be shown; hiding them is left to
    // CTriggerStairs::Start.
    t.EnterStairs(true);
}

void gap(const Contact& c, CTriggerGap& t) {
    // Despite the manager method's name, the table calls this when the board leaves the volume.
    if (c.game.GoalManager) c.game.GoalManager->OnEnterGap(t);
}

void pickup(const Contact& c, CTriggerPickup& t) {
    // The reward hangs on the result of Pickup(), so a volume that answers false pays nothing.
    if (t.Pickup()) CSkaterColliderPickups::Reward(c.game, c.skater.view, t);
}

void pedestrian(const Contact& c, CPedestrian& t) {
    t.React(c.skater);
}

}  // namespace

// Each row has its own combination of tag, collider and event. Find returns the first match, so a
// second row with the same three would not run; further work for a combination belongs in its
// handler, as bail does for props and sounds. Rows that need one component go through With; the
// bare handlers need none, choose between several, or look on the parent. Tags match exactly,
// including case, as in layerUI.
DTriggerTags::DTriggerTags() {
    using L = CTriggerLayerTransition;
    using CV = CTriggerCameraVolume;
    using TO = CTriggerTerrainSoundOverride;
    // clang-format off
    rows_ = {
        {"failsafe",     BOARD,   ENTER, &failsafe},
        {"layer",        BOARD,   ENTER, &With<L, careerLayer>},
        {"layer",        RAY,     HIT,   &With<L, endlessLayer>},
        {"shatter",      BOARD,   ENTER, &With<CTriggerShatter, shatter>},
        {"sound",        BOARD,   ENTER, &soundEnter},
        {"sound",        BOARD,   STAY,  &With<TO, soundStay>},
        {"sound",        BOARD,   EXIT,  &With<TO, soundExit>},
        {"skybox",       BOARD,   ENTER, &With<CTriggerSkybox, skybox>},
        {"layerUI",      BOARD,   ENTER, &With<CTriggerLayerUI, layerUi>},
        {"tierUI",       BOARD,   ENTER, &With<CTriggerTierUI, tierUi>},
        {"slomo",        BOARD,   ENTER, &With<CTriggerSlomo, slomoEnter>},
        {"slomo",        BOARD,   EXIT,  &With<CTriggerSlomo, slomoExit>},
        {"bail",         BOARD,   ENTER, &bail},
        {"tier",         BOARD,   ENTER, &With<CTriggerTierTransition, tier>},
        {"speed",        BOARD,   ENTER, &With<CTriggerSpeedTransition, speed>},
        {"camera",       BOARD,   ENTER, &With<CV, cameraEnter>},
        {"camera",       BOARD,   EXIT,  &cameraExit},
        {"grindTrigger", BOARD,   ENTER, &With<CTriggerGrind, grindEnter>},
        {"grindTrigger", BOARD,   EXIT,  &With<CTriggerGrind, grindExit>},
        {"teleport",     BOARD,   ENTER, &With<CTriggerTeleport, teleport>},
        {"prompt",       BOARD,   ENTER, &With<CTriggerPrompt, promptEnter>},
        {"prompt",       BOARD,   EXIT,  &With<CTriggerPrompt, promptExit>},
        {"transfer",     BOARD,   ENTER, &With<CTriggerTransfer, transferEnter>},
        {"transfer",     BOARD,   EXIT,  &With<CTriggerTransfer, transferExit>},
        {"checkpoint",   BOARD,   ENTER, &checkpointEnter},
        {"checkpoint",   BOARD,   EXIT,  &checkpointExit},
        {"boost",        BOARD,   ENTER, &With<CTriggerBoost, boost>},
        {"stairs",       BOARD,   ENTER, &With<CTriggerStairs, stairs>},
        {"gap",          BOARD,   EXIT,  &With<CTriggerGap, gap>},
        {"pickup",       PICKUPS, ENTER, &With<CTriggerPickup, pickup>},
        {"pedestrian",   PICKUPS, ENTER, &With<CPedestrian, pedestrian>},
    };
    // clang-format on
}

const DTriggerTags& DTriggerTags::Table() {
    // Built on the first call and shared by later ones; the language runs this initialisation once
    // even if several threads arrive together.
    static const DTriggerTags table;
    return table;
}

const DTriggerTags::Row* DTriggerTags::Find(std::string_view tag, eCollider collider,
                                            eEvent event) const {
    // The two enums are compared before the tag, so text is compared only in rows that already
    // fit. For "sound" with BOARD and EXIT, the ENTER and STAY rows are passed over and the
    // soundExit row is returned.
    for (const Row& row : rows_) {
        if (row.collider == collider && row.event == event && row.tag == tag) return &row;
    }
    return nullptr;
}

bool DTriggerTags::Dispatch(eCollider collider, eEvent event, const Contact& contact) const {
    const Row* row = Find(contact.volume.tag(), collider, event);
    // False means that no row exists, as for a "boost" volume on EXIT. True means that a handler
    // ran, even if it found no component or manager and did nothing.
    if (!row) return false;
    row->handler(contact);
    return true;
}

}  // namespace zandrel
