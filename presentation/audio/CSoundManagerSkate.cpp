// The skater's and the run's sound events: one-shots, the loops that follow
// the skater on the ground and on rails, surface overrides and ambience beds.
#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "presentation/audio/CSoundManager.h"
#include "presentation/effects/CFxManager.h"
#include "progression/career/CCareerManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterActionManager.h"
#include "world/endless/CEndlessManager.h"
#include "world/level/CTriggerTerrainSound.h"
#include "world/level/CTriggerTerrainSoundOverride.h"

namespace zandrel {

namespace {

using A = CSkaterActionManager;

bool IsGrind(int action) {
    return A::IsGrindTrick(static_cast<A::eSkaterAction>(action));
}
bool IsSlide(int action) {
    return A::IsSlideTrick(static_cast<A::eSkaterAction>(action));
}
bool IsManual(int action) {
    return A::IsManualTrick(static_cast<A::eSkaterAction>(action));
}

}  // namespace

// --- what the skater is doing ---

int CSoundManager::currentAction() const {
    // With no game or no action manager the answer is ACTION_NONE, so callers need no null checks
    // of their own.
    return game && game->SkaterActionManager ? game->SkaterActionManager->currentSkaterActionEnum
                                             : A::ACTION_NONE;
}

int CSoundManager::previousAction() const {
    return game && game->SkaterActionManager ? game->SkaterActionManager->previousSkaterActionEnum
                                             : A::ACTION_NONE;
}

int CSoundManager::travelDirection() const {
    return game && game->skater ? game->skater->HorizontalDirection() : 0;
}

// On the ground and not on a rail; `acceptContinue` lets a practice run's wait count.
bool CSoundManager::rolling(bool acceptContinue) const {
    // The state alone cannot tell ground from rail: a grinding or slide-tricking skater may also
    // be in SKATER_ROLLING or SKATER_CROUCHED, as railChange relies on. The action is therefore
    // tested as well.
    if (!game || !game->skater) return false;
    const CSkater::eSkaterState state = game->skater->SkaterState;
    bool onGround = state == CSkater::SKATER_RUNSTART || state == CSkater::SKATER_ROLLING ||
                    state == CSkater::SKATER_CROUCHED;
    // The waiting state counts only when the caller asks for it and a career practice run is on.
    // surfaceChange asks for it with ROLL_SIDEWALK alone.
    if (acceptContinue && state == CSkater::SKATER_CONTINUE && game->CareerManager &&
        game->CareerManager->InPractice())
        onGround = true;
    return onGround && !IsGrind(currentAction()) && !IsSlide(currentAction());
}

bool CSoundManager::woodSurface() const {
    // Either source is enough, so wood ground under a metal override still counts as wood.
    return groundEvent == ROLL_WOOD || overrideGroundEvent == OVERRIDE_WOOD;
}

bool CSoundManager::metalSurface() const {
    // Wood is ruled out first, which keeps the two answers from both being true when ground and
    // override differ.
    return !woodSurface() && (groundEvent == ROLL_METAL || overrideGroundEvent == OVERRIDE_METAL);
}

// The skater keeps its apex over the take-off height; the fall is from the top of the jump.
bool CSoundManager::bigLanding() const {
    if (!game || !game->skater) return false;
    const CSkater& s = *game->skater;
    // Start height plus apex gives the top of the jump in world height. Taking off at 2 with an
    // apex of 3 and landing at 1 is a fall of 4, although the landing is only 1 below the
    // take-off.
    return s.airStartHeight + s.Apex - s.transform().position().y > bigLandingHeight;
}

void CSoundManager::environmentEffect(int effect) {
    if (!game || !game->FxManager) return;
    // Without a skater the effect is oriented to flat ground, with the normal pointing straight
    // up.
    const engine::Vector3 normal =
        game->skater ? game->skater->groundNormal : engine::Vector3{0.0f, 1.0f, 0.0f};
    game->FxManager->DoEnvironmentEffect(static_cast<CFxManager::eEnvironmentEffect>(effect),
                                         normal);
}

// --- the events ---

void CSoundManager::SoundEvent(eSoundEvent soundEvent) {
    engine::TraceCall(*this, "CSoundManager::SoundEvent({})", NameOf(soundEvent));
    // The range tests below need each family of events to stay contiguous in the enum, because the
    // handlers turn the distance from the family's first member into a table index. Inserting or
    // reordering a member means changing those tables too.
    const int n = static_cast<int>(soundEvent);
    if (n >= LANDCOMBO01 && n <= LANDCOMBO05) {
        // The offset is the position in the list: LANDCOMBO01 plays element 0 and, with
        // consecutive members, LANDCOMBO03 plays element 2.
        playOnce(at(landCombo, static_cast<std::size_t>(n - LANDCOMBO01)));
        if (soundEvent == LANDCOMBO03) playOnce(emoteWin);
        return;
    }
    if (n >= GOALCOMPLETE01 && n <= GOALCOMPLETE05) {
        playOnce(at(goalComplete, static_cast<std::size_t>(n - GOALCOMPLETE01)));
        // With no game the mode is taken as endless, where the win emote waits for the fifth goal;
        // in career it comes with the third.
        const CGame::eGameMode mode = game ? game->gameMode : CGame::MODE_ENDLESS;
        if ((soundEvent == GOALCOMPLETE03 && mode == CGame::MODE_CAREER) ||
            (soundEvent == GOALCOMPLETE05 && mode == CGame::MODE_ENDLESS))
            playOnce(emoteWin);
        return;
    }
    if (n >= ROLL_BRICK && n <= ROLL_METAL) return surfaceChange(soundEvent);
    if (n >= GRIND_CONCRETE && n <= GRIND_RUBBERWIRE) return railChange(soundEvent);
    if (n >= AMB_SHOP && n <= AMB_ROOFTOPS) return ambienceChange(soundEvent);
    if (n >= OVERRIDE_BRICK && n <= OVERRIDE_METAL) return overrideStart(soundEvent);
    switch (soundEvent) {
        case PAUSE:
            return pause();
        case UNPAUSE:
            return unpause();
        case RUNSTART:
            playOnce(runstartSound);
            playOnce(runstartVO);
            return;
        case CONTINUE:
            playOnce(continueSound);
            return;
        case BAIL:
            // A bail can come from the ground, a rail or the air, so the movement loops go first
            // and the grab, wall and wheel sounds, which stopMoveLoops leaves alone, are stopped
            // one by one.
            stopMoveLoops();
            StopSound(grabPointLoop);
            StopSound(wallSlide);
            StopSound(wheelsSpin);
            playOnce(bailHitSound);
            playOnce(bailHitVO);
            // The variant drawn here is not remembered, so POSTBAIL and POSTBAILVO pass the whole
            // slot to StopSound. The loop lasts until one of them arrives.
            loopClip(pick(bailLoop));
            return;
        case POSTBAIL:
            StopSound(bailLoop);
            return;
        case POSTBAILVO:
            StopSound(bailLoop);
            playOnce(bailPostVO);
            return;
        case POWERSLIDE:
            // The drawn clip is kept so that BOARDDROP and StopAllSkateAudio can stop this very
            // variant.
            powerSlideSound = pick(powerSlide);
            playOnce(powerSlideSound);
            return;
        case BOARDDROP:
            playOnce(dropBoard);
            StopSound(powerSlideSound);
            return;
        case OLLIE_READY:
            playOnce(bigOllieReady);
            return;
        case OLLIE:
        case ROLLOFF:
            // Rolling off an edge shares the whole take-off path with an ollie, except for the pop
            // sound and its ground effect.
            return takeOff(soundEvent == OLLIE);
        case LAND:
            return landing();
        case FLIPTRICK:
            playOnce(boardFlip);
            return;
        case STARTGRAB:
            playOnce(grabBoard);
            ReplaySound(pick(grabPointLoop), true, sfxVolume);
            return;
        case RELEASEGRAB:
            playOnce(releaseBoard);
            StopSound(grabPointLoop);
            return;
        case WALLPLANT:
            playOnce(wallplantOnOff);
            StopSound(wallSlide);
            return;
        case WALLSLIDE:
            // Besides WALLPLANT, a landing, a bail and stopRiderLoops also end this loop.
            loopClip(pick(wallSlide));
            return;
        case SPIN:
            playOnce(spin);
            return;
        case GOALPROGRESS:
            playOnce(goalProgress);
            return;
        case CLEARGAP:
            playOnce(clearGap);
            return;
        case LOSEBALANCE:
            playOnce(loseBalance);
            return;
        case EMOTE_HIGH01:
            playOnce(emoteHigh01);
            return;
        case EMOTE_HIGH02:
            playOnce(emoteHigh02);
            return;
        case EMOTE_HIGH03:
            playOnce(emoteHigh03);
            return;
        case EMOTE_WIN:
            playOnce(emoteWin);
            return;
        case OVERRIDE_EXIT:
            return overrideEnd();
        default:
            return;
    }
}

// The rail, point, wall and wheel loops a switch-off or the end of a run ends.
void CSoundManager::stopRiderLoops() {
    // The two rolling loops are not included, so a caller that wants silence must stop those
    // itself, as StopAllSkateAudio does.
    StopSound(skateGrindLoop);
    StopSound(skateSlideLoop);
    StopSound(manualPointLoop);
    StopSound(grabPointLoop);
    StopSound(wallSlide);
    StopSound(wheelsSpin);
}

// The ground, rail and manual loops a jump or a bail ends.
void CSoundManager::stopMoveLoops() {
    // Both rolling loops are stopped because either the plain surface or the override may be the
    // one sounding. The clips stay in their members, so landing can start them again without a new
    // pick.
    StopSound(skateGroundLoop);
    StopSound(overrideSkateGroundLoop);
    StopSound(skateGrindLoop);
    StopSound(skateSlideLoop);
    StopSound(manualPointLoop);
}

void CSoundManager::takeOff(bool popped) {
    stopMoveLoops();
    if (popped) {
        playOnce(ollie);
        environmentEffect(woodSurface() ? CFxManager::OLLIE_WOOD : CFxManager::OLLIE_CONCRETE);
    }
    // Take-off looks at the previous action, where landing looks at the current one. The rail
    // tests must come before the surface tests because railChange leaves groundEvent alone: a rail
    // reached from wood would otherwise be left with the wood sound.
    if (IsGrind(previousAction())) {
        playOnce(skateGrindOff);
    } else if (IsSlide(previousAction())) {
        playOnce(skateSlideOff);
    } else if (woodSurface()) {
        // This clip was picked when the wood surface or override was announced. Brick, concrete
        // and sidewalk have no such clip and leave silently here.
        playOnce(skateWoodOnOff);
    } else if (metalSurface()) {
        playOnce(skateMetalOnOff);
    }
    // The wheels spin until landing, a bail or stopRiderLoops stops them.
    ReplaySound(pick(wheelsSpin), false, sfxVolume);
}

void CSoundManager::landing() {
    // Everything that belongs to the air ends before the landing is sorted into rail, manual or
    // plain ground.
    StopSound(wheelsSpin);
    StopSound(grabPointLoop);
    StopSound(wallSlide);
    const int action = currentAction();
    // A rail landing returns early, so it gets neither the landing thump, nor the ground effect,
    // nor a rolling loop. The clips used are those railChange picked last, so the rail's event has
    // to arrive before the landing.
    if (IsGrind(action)) {
        playOnce(skateGrindOn);
        ReplaySound(skateGrindLoop, true, sfxVolume);
        return;
    }
    if (IsSlide(action)) {
        playOnce(skateSlideOn);
        ReplaySound(skateSlideLoop, true, sfxVolume);
        return;
    }
    // A manual adds its loop on top of the rolling loop started below, so this branch does not
    // return.
    if (IsManual(action)) {
        ReplaySound(pick(manualPointLoop), true, sfxVolume);
    } else {
        StopSound(manualPointLoop);
    }
    playOnce(land);
    // Measured once and used for whichever effect fits the surface; the thump itself is the same
    // for small and big landings.
    const bool big = bigLanding();
    if (woodSurface()) {
        playOnce(skateWoodOnOff);
        environmentEffect(big ? CFxManager::LANDBIG_WOOD : CFxManager::LAND_WOOD);
    } else {
        if (metalSurface()) playOnce(skateMetalOnOff);
        environmentEffect(big ? CFxManager::LANDBIG_CONCRETE : CFxManager::LAND_CONCRETE);
    }
    // An active override wins over the plain surface. If its slot gave no clip, the ordinary
    // rolling loop is used instead of silence.
    if (overrideGroundEvent != NONE && overrideSkateGroundLoop) {
        ReplaySound(overrideSkateGroundLoop, true, sfxVolume);
    } else {
        ReplaySound(skateGroundLoop, true, sfxVolume);
    }
}

namespace {

// The rolling loop lists by surface, ROLL_BRICK (and OVERRIDE_BRICK) first.
const CSoundSlot& RollLoops(const CSoundManager& s, int surface) {
    // The order must match both the ROLL and the OVERRIDE members, since callers pass the offset
    // from the first of either. Offset 3 gives wood, for example. There is no bounds check; the
    // range tests in SoundEvent keep the offset within 0 to 4.
    const CSoundSlot* loops[] = {&s.rollBrickLoop, &s.rollConcreteLoop, &s.rollSidewalkLoop,
                                 &s.rollWoodLoop, &s.rollMetalLoop};
    // The array is local but its pointers lead to members of the manager, so the returned
    // reference stays valid as long as the manager does.
    return *loops[surface];
}

}  // namespace

void CSoundManager::surfaceChange(eSoundEvent member) {
    // Repeated triggers for the same surface are dropped, so the loop does not restart under the
    // skater. ForceReplayLoops lets one repeat through, and the flag is used up on the next line.
    if (groundEvent == member && !ForceReplayRollSfx) return;
    ForceReplayRollSfx = false;
    StopSound(skateGroundLoop);
    StopSound(overrideSkateGroundLoop);
    // Surface and clip are recorded even if the skater is in the air or on a rail. The landing
    // then starts the right loop without a further event.
    groundEvent = member;
    skateGroundLoop = pick(RollLoops(*this, member - ROLL_BRICK));
    // Kept for later take-offs and landings as well as for the crossing sound below.
    if (member == ROLL_WOOD) skateWoodOnOff = pick(rollWoodOnOff);
    if (member == ROLL_METAL) skateMetalOnOff = pick(rollMetalOnOff);
    if (!rolling(member == ROLL_SIDEWALK)) return;
    if (member == ROLL_WOOD) playOnce(skateWoodOnOff);
    if (member == ROLL_METAL) playOnce(skateMetalOnOff);
    loopClip(skateGroundLoop);
}

namespace {

// One rail material's six clip lists.
struct RailRow {
    CSoundManager::eSoundEvent member;
    // Pointers to members let one table name the slots for every material, while the clips
    // themselves stay in the manager and are drawn only when railChange runs.
    CSoundSlot CSoundManager::*grindLoop;
    // The wire rows name the same slot for on and off; each is still drawn separately, so the two
    // clips can differ.
    CSoundSlot CSoundManager::*grindOn;
    CSoundSlot CSoundManager::*grindOff;
    CSoundSlot CSoundManager::*slideLoop;
    CSoundSlot CSoundManager::*slideOn;
    CSoundSlot CSoundManager::*slideOff;
};

using S = CSoundManager;
// clang-format off
const RailRow kRailRows[] = {
    {S::GRIND_CONCRETE,     &S::grindConcreteLoop,     &S::grindConcreteOn,        &S::grindConcreteOff,       &S::slideConcreteLoop,     &S::slideConcreteOn,        &S::slideConcreteOff},
    {S::GRIND_METAL,        &S::grindMetalLoop,        &S::grindMetalOn,           &S::grindMetalOff,          &S::slideMetalLoop,        &S::slideMetalOn,           &S::slideMetalOff},
    {S::GRIND_ELECTRICWIRE, &S::grindElectricWireLoop, &S::grindElectricWireOnOff, &S::grindElectricWireOnOff, &S::slideElectricWireLoop, &S::slideElectricWireOnOff, &S::slideElectricWireOnOff},
    {S::GRIND_RUBBERWIRE,   &S::grindRubberWireLoop,   &S::grindRubberWireOnOff,   &S::grindRubberWireOnOff,   &S::slideRubberWireLoop,   &S::slideRubberWireOnOff,   &S::slideRubberWireOnOff},
};
// clang-format on

}  // namespace

void CSoundManager::railChange(eSoundEvent member) {
    // Unlike surfaceChange there is no test for a repeated material: each event stops the loops
    // and draws new clips.
    StopSound(skateGrindLoop);
    StopSound(skateSlideLoop);
    StopSound(skateGroundLoop);
    StopSound(overrideSkateGroundLoop);
    bool grinding = false, sliding = false;
    // SKATER_MENU stands in for a missing skater, which leaves both flags false and only updates
    // the clips.
    const CSkater::eSkaterState state =
        game && game->skater ? game->skater->SkaterState : CSkater::SKATER_MENU;
    if (state == CSkater::SKATER_ROLLING || state == CSkater::SKATER_CROUCHED) {
        grinding = IsGrind(currentAction());
        sliding = IsSlide(currentAction());
    }
    // The leaving sound must play before the picks below, because it belongs to the old material
    // and skateGrindOff is about to be overwritten. A grind passing from concrete to metal plays
    // concrete off, then metal on, then the metal loop.
    if (grinding) playOnce(skateGrindOff);
    if (sliding) playOnce(skateSlideOff);
    // The row is found by position, so the table has to keep the enum's order from GRIND_CONCRETE
    // on.
    const RailRow& row = kRailRows[member - GRIND_CONCRETE];
    // All six clips are drawn even off the rail, since a later landing may turn out to be a grind
    // or a slide.
    skateGrindLoop = pick(this->*row.grindLoop);
    skateGrindOn = pick(this->*row.grindOn);
    skateGrindOff = pick(this->*row.grindOff);
    skateSlideLoop = pick(this->*row.slideLoop);
    skateSlideOn = pick(this->*row.slideOn);
    skateSlideOff = pick(this->*row.slideOff);
    if (grinding) {
        playOnce(skateGrindOn);
        loopClip(skateGrindLoop);
    } else if (sliding) {
        playOnce(skateSlideOn);
        loopClip(skateSlideLoop);
    }
}

void CSoundManager::ambienceChange(eSoundEvent member) {
    const CSoundSlot* beds[] = {&shopAmbience, &streetsAmbience, &cloudsAmbience, &subwaysAmbience,
                                &rooftopsAmbience};
    // The draw comes before the comparison, so a bed with several variants may change to another
    // clip when the same ambience is announced again. A bed with one clip simply plays on.
    const SoundClip clip = pick(*beds[member - AMB_SHOP]);
    if (ambientLoop && ambientLoop == clip && !ForceReplayAmbience) return;
    ForceReplayAmbience = false;
    StopSound(ambientLoop);
    if (member == AMB_SHOP) {
        // Emptying the member matters for the early return: during GETREWARDS the shop stays
        // silent, and the next shop event is not mistaken for a repeat of a bed that is playing.
        ambientLoop = nullptr;
        if (game && game->continueContext == CGame::GETREWARDS) return;
    }
    ambientLoop = clip;
    PlaySound(ambientLoop, true, ambienceVolume);
}

void CSoundManager::overrideStart(eSoundEvent member) {
    StopSound(skateGroundLoop);
    StopSound(overrideSkateGroundLoop);
    // groundEvent and skateGroundLoop are left as they were, so overrideEnd can return to the
    // surface beneath.
    overrideGroundEvent = member;
    overrideSkateGroundLoop = pick(RollLoops(*this, member - OVERRIDE_BRICK));
    if (member == OVERRIDE_WOOD) skateWoodOnOff = pick(rollWoodOnOff);
    if (member == OVERRIDE_METAL) skateMetalOnOff = pick(rollMetalOnOff);
    // Off the ground only the choice is stored; landing then plays the override loop.
    if (!rolling()) return;
    if (member == OVERRIDE_WOOD) playOnce(skateWoodOnOff);
    if (member == OVERRIDE_METAL) playOnce(skateMetalOnOff);
    loopClip(overrideSkateGroundLoop);
}

void CSoundManager::overrideEnd() {
    StopSound(overrideSkateGroundLoop);
    // Clearing the event also gives the wood and metal tests back to the plain surface. If the
    // skater is airborne, nothing plays until landing finds no override and takes the ground loop.
    overrideGroundEvent = NONE;
    overrideSkateGroundLoop = nullptr;
    if (rolling()) loopClip(skateGroundLoop);
}

// --- where the events come from ---

void CSoundManager::doTerrainEvent(eTerrainSound terrainSound, bool isOverride) {
    engine::TraceCall(*this, "CSoundManager::doTerrainEvent({}, {})", NameOf(terrainSound),
                      isOverride);
    // Values outside the five materials are ignored, so such a trigger leaves the present surface
    // alone.
    if (terrainSound < BRICK || terrainSound > METAL) return;
    const int first = isOverride ? OVERRIDE_BRICK : ROLL_BRICK;
    // This needs the terrain, ROLL and OVERRIDE enums to list materials in the same order. A
    // material three places after BRICK becomes the event three places after ROLL_BRICK or
    // OVERRIDE_BRICK, which RollLoops reads as wood.
    SoundEvent(static_cast<eSoundEvent>(first + terrainSound - BRICK));
}

void CSoundManager::doAmbienceEvent(eAmbienceSound ambience) {
    switch (ambience) {
        case SHOP:
            return SoundEvent(AMB_SHOP);
        case STREETS:
            return SoundEvent(AMB_STREETS);
        case CLOUDS:
            return SoundEvent(AMB_CLOUDS);
        case SUBWAYS:
            return SoundEvent(AMB_SUBWAYS);
        case ROOFTOPS:
            return SoundEvent(AMB_ROOFTOPS);
        default:
            // Any other value keeps the current bed playing.
            return;
    }
}

void CSoundManager::TriggeredCheckpoint(eTerrainSound terrainSound, eAmbienceSound ambienceSound) {
    engine::TraceCall(*this, "CSoundManager::TriggeredCheckpoint({}, {})", NameOf(terrainSound),
                      NameOf(ambienceSound));
    doTerrainEvent(terrainSound, false);
    doAmbienceEvent(ambienceSound);
}

void CSoundManager::TriggeredLayer(eAmbienceSound ambienceSound) {
    doAmbienceEvent(ambienceSound);
}

void CSoundManager::TriggeredTerrainSound(CTriggerTerrainSound& terrainSound) {
    engine::TraceCall(*this, "CSoundManager::TriggeredTerrainSound");
    // Triggers on another layer are ignored, so passing above or below one does not change the
    // surface. The sound then depends on which way the skater crosses it.
    if (static_cast<int>(terrainSound.layer) != currentLayer()) return;
    doTerrainEvent(terrainSound.SoundFor(travelDirection()), false);
}

void CSoundManager::TriggeredTerrainSoundOverride(
    CTriggerTerrainSoundOverride& terrainSoundOverride, bool isInside) {
    engine::TraceCall(*this, isInside ? "CSoundManager::TriggeredTerrainSoundOverride(true)"
                                      : "CSoundManager::TriggeredTerrainSoundOverride(false)");
    if (!isInside) return SoundEvent(OVERRIDE_EXIT);
    // While an override loop is held, further entries are ignored, so repeated inside calls
    // neither restart it nor replace it.
    if (!overrideSkateGroundLoop) doTerrainEvent(terrainSoundOverride.terrainSoundOverride, true);
}

void CSoundManager::ForceReplayLoops() {
    // Nothing sounds yet: each flag waits for the next surface or ambience event, which clears its
    // own.
    ForceReplayRollSfx = true;
    ForceReplayAmbience = true;
}

void CSoundManager::StopAllSkateAudio() {
    engine::TraceCall(*this, "CSoundManager::StopAllSkateAudio");
    ForceReplayRollSfx = false;
    ForceReplayAmbience = false;
    // The stops must come before the resets below, since StopSound needs the clip held in the
    // member to know what to stop.
    StopSound(skateGroundLoop);
    stopRiderLoops();
    StopSound(ambientLoop);
    StopSound(powerSlideSound);
    // Forgetting the surface lets the next run's first surface event through even if it names the
    // same material.
    groundEvent = NONE;
    for (SoundClip* clip : {&skateGroundLoop, &skateWoodOnOff, &skateMetalOnOff, &skateGrindLoop,
                            &skateGrindOn, &skateGrindOff, &skateSlideLoop, &skateSlideOn,
                            &skateSlideOff, &ambientLoop, &powerSlideSound})
        clip->reset();
    StopSound(overrideSkateGroundLoop);
    overrideGroundEvent = NONE;
    overrideSkateGroundLoop = nullptr;
    pausedSources.clear();
}

}  // namespace zandrel
