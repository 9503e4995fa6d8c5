#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "presentation/audio/CSoundSlot.h"

namespace engine {
class AudioSource;
}

namespace zandrel {

// The sound bank's clip slots, each declared here once, in bank order: the
// member (its name is the slot's name in the manifest) and whether it holds
// a list of variants. The members, their count and CSoundManager::Slots()
// all expand from this list, so a new slot is one row.
// clang-format off
#define ZANDREL_SOUND_SLOTS(X) \
    X(runstartSound,                  SINGLE) \
    X(runstartVO,                     SINGLE) \
    X(continueSound,                  SINGLE) \
    X(menuButtonBack,                 SINGLE) \
    X(menuButtonAccept,               SINGLE) \
    X(menuButtonDeny,                 SINGLE) \
    X(menuButtonBuyWithCoins,         SINGLE) \
    X(menuButtonBuyWithDrinks,        SINGLE) \
    X(menuButtonBuyCareerSpotReward,  SINGLE) \
    X(menuButtonBuyClothes,           SINGLE) \
    X(menuButtonBuyTrick,             SINGLE) \
    X(menuButtonBuyTrickUpgrade,      SINGLE) \
    X(menuButtonBuyTrickUpgradeMax,   SINGLE) \
    X(menuButtonBuyPerkUpgrade,       SINGLE) \
    X(menuButtonBuyPerkUpgradeMax,    SINGLE) \
    X(hudButtonTurnaround,            SINGLE) \
    X(hudButtonTransfer,              SINGLE) \
    X(hudButtonSpin,                  SINGLE) \
    X(hudButtonGrab,                  SINGLE) \
    X(hudButtonPause,                 SINGLE) \
    X(menuButtonResume,               SINGLE) \
    X(menuButtonCareer,               SINGLE) \
    X(menuButtonEndless,              SINGLE) \
    X(menuButtonEndRun,               SINGLE) \
    X(menuButtonBuyHeadStart,         SINGLE) \
    X(menuButtonBuyDoubleHeadStart,   SINGLE) \
    X(menuButtonBuySubways,           SINGLE) \
    X(menuButtonBuyRooftops,          SINGLE) \
    X(menuButtonBuyClouds,            SINGLE) \
    X(menuButtonBuyPerk1,             SINGLE) \
    X(menuButtonBuyPerk2,             SINGLE) \
    X(menuButtonBuyPerk3,             SINGLE) \
    X(menuButtonTakeCareerCity,       SINGLE) \
    X(menuButtonTakeCareerSpot,       SINGLE) \
    X(menuButtonTakeFurthestTier,     SINGLE) \
    X(menuButtonTakeFurthestDistance, SINGLE) \
    X(menuButtonTakeHighScore,        SINGLE) \
    X(menuButtonTakeHighCombo,        SINGLE) \
    X(menuButtonTakeCoins,            SINGLE) \
    X(menuButtonTakeDrink,            SINGLE) \
    X(menuButtonTakeTrick,            SINGLE) \
    X(menuButtonTakePerk,             SINGLE) \
    X(menuButtonTakeGearCommon,       SINGLE) \
    X(menuButtonTakeGearRare,         SINGLE) \
    X(menuButtonTakeGearEpic,         SINGLE) \
    X(menuLoading,                    SINGLE) \
    X(menuCoinsUpsell,                SINGLE) \
    X(menuDrinksUpsell,               SINGLE) \
    X(menuPerkSpin,                   SINGLE) \
    X(menuPerkSpinResult,             LIST) \
    X(menuUnlockShow,                 SINGLE) \
    X(menuCrateCommonDrop,            SINGLE) \
    X(menuCrateCommonOpen,            SINGLE) \
    X(menuCrateCommonIdle,            SINGLE) \
    X(menuCrateRareDrop,              SINGLE) \
    X(menuCrateRareOpen,              SINGLE) \
    X(menuCrateRareIdle,              SINGLE) \
    X(menuCrateEpicDrop,              SINGLE) \
    X(menuCrateEpicOpen,              SINGLE) \
    X(menuCrateEpicIdle,              SINGLE) \
    X(menuShipmentCommonDrop,         SINGLE) \
    X(menuShipmentRareDrop,           SINGLE) \
    X(menuShipmentEpicDrop,           SINGLE) \
    X(menuShipmentOpen,               SINGLE) \
    X(menuMallcopEnter,               LIST) \
    X(menuMallcopDiscard,             LIST) \
    X(menuMallcopPurchase,            LIST) \
    X(bailHitSound,                   LIST) \
    X(bailLimbSound,                  LIST) \
    X(bailHitVO,                      LIST) \
    X(bailLoop,                       SINGLE) \
    X(bailPostVO,                     LIST) \
    X(bigOllieReady,                  SINGLE) \
    X(ollie,                          LIST) \
    X(land,                           LIST) \
    X(wheelsSpin,                     SINGLE) \
    X(boardFlip,                      SINGLE) \
    X(grabBoard,                      LIST) \
    X(releaseBoard,                   LIST) \
    X(manualPointLoop,                SINGLE) \
    X(grabPointLoop,                  SINGLE) \
    X(landCombo,                      LIST) \
    X(wallplantOnOff,                 LIST) \
    X(wallSlide,                      SINGLE) \
    X(spin,                           SINGLE) \
    X(powerSlide,                     LIST) \
    X(dropBoard,                      LIST) \
    X(loseBalance,                    LIST) \
    X(emoteHigh01,                    LIST) \
    X(emoteHigh02,                    LIST) \
    X(emoteHigh03,                    LIST) \
    X(emoteWin,                       LIST) \
    X(goalComplete,                   LIST) \
    X(goalProgress,                   SINGLE) \
    X(clearGap,                       SINGLE) \
    X(timerBeep,                      SINGLE) \
    X(rollBrickLoop,                  LIST) \
    X(rollConcreteLoop,               LIST) \
    X(rollSidewalkLoop,               LIST) \
    X(rollWoodLoop,                   LIST) \
    X(rollWoodOnOff,                  LIST) \
    X(rollMetalLoop,                  LIST) \
    X(rollMetalOnOff,                 LIST) \
    X(grindConcreteOn,                LIST) \
    X(grindConcreteOff,               LIST) \
    X(grindConcreteLoop,              LIST) \
    X(grindMetalOn,                   LIST) \
    X(grindMetalOff,                  LIST) \
    X(grindMetalLoop,                 LIST) \
    X(grindElectricWireOnOff,         LIST) \
    X(grindElectricWireLoop,          LIST) \
    X(grindRubberWireOnOff,           LIST) \
    X(grindRubberWireLoop,            LIST) \
    X(slideConcreteOn,                LIST) \
    X(slideConcreteOff,               LIST) \
    X(slideConcreteLoop,              LIST) \
    X(slideMetalOn,                   LIST) \
    X(slideMetalOff,                  LIST) \
    X(slideMetalLoop,                 LIST) \
    X(slideElectricWireOnOff,         LIST) \
    X(slideElectricWireLoop,          LIST) \
    X(slideRubberWireOnOff,           LIST) \
    X(slideRubberWireLoop,            LIST) \
    X(shopAmbience,                   SINGLE) \
    X(streetsAmbience,                SINGLE) \
    X(cloudsAmbience,                 SINGLE) \
    X(subwaysAmbience,                SINGLE) \
    X(rooftopsAmbience,               SINGLE) \
    X(pigeon,                         LIST) \
    X(seagull,                        LIST) \
    X(pedStartle,                     LIST) \
    X(pedCheer,                       LIST) \
    X(gapAlarm,                       SINGLE) \
    X(hitDumpster,                    LIST) \
    X(shatterGlass,                   LIST) \
    X(turnaroundSkid,                 LIST) \
    X(turnaroundDenied,               SINGLE) \
    X(pickupCoin,                     SINGLE) \
    X(pickupLargeCoin,                SINGLE) \
    X(pickupDrink,                    SINGLE) \
    X(pickupLetter,                   SINGLE) \
    X(pickupLastLetter,               SINGLE) \
    X(pickupCommonCrate,              SINGLE) \
    X(pickupRareCrate,                SINGLE) \
    X(pickupEpicCrate,                SINGLE) \
    X(pickupCareer,                   SINGLE) \
    X(checkpoint,                     SINGLE) \
    X(stairPlanks,                    SINGLE) \
    X(boost,                          SINGLE) \
    X(boostLayer,                     SINGLE) \
    X(barrelExplode,                  LIST) \
    X(cameraExplode,                  LIST) \
    X(donutExplode,                   LIST) \
    X(grateExplode,                   LIST) \
    X(rampDamageLevels,               LIST) \
    X(rampBreak,                      SINGLE) \
    X(vehicleTouch,                   LIST) \
    X(vehicleBail,                    LIST) \
    X(electricity,                    SINGLE) \
    X(goop,                           LIST) \
    X(carHorn,                        LIST) \
    X(policeSiren,                    LIST) \
    X(truckHorn,                      LIST) \
    X(qpPump,                         LIST) \
    X(crossLayerUp,                   SINGLE) \
    X(crossLayerDown,                 SINGLE) \
    X(crossTierUp,                    SINGLE) \
    X(crossTierDown,                  SINGLE) \
    X(speedUp,                        SINGLE) \
    X(speedDown,                      SINGLE) \
    X(finish,                         SINGLE) \
    X(finishFx,                       LIST) \
    X(fallKill,                       LIST)
// clang-format on
#define ZANDREL_SOUND_SLOT_MEMBER(member, kind) CSoundSlot member{#member, CSoundSlot::kind};
#define ZANDREL_SOUND_SLOT_ONE(member, kind) +1

class CGame;

// The game's one sound-effect player: a pool of twelve sources, the clip
// slots of the sound bank, and the vocabularies the rest of the game names
// sounds by. The skater's loops and the ambience beds live in
// CSoundManagerSkate.cpp.
class CSoundManager : public engine::Component, public ISoundPlayer {
public:
    static constexpr int kSources = 12;
    static constexpr int kSlotCount = 0 ZANDREL_SOUND_SLOTS(ZANDREL_SOUND_SLOT_ONE);
    // Where the bank's manifest and clips are found among the resources.
    static constexpr const char* kManifestPath = "Sounds/Bank.txt";
    static constexpr const char* kClipFolder = "Sounds/Bank/";

    // 1. The clip slots, filled from the bank's manifest at start-up.
    ZANDREL_SOUND_SLOTS(ZANDREL_SOUND_SLOT_MEMBER)

    // 2. The next terrain and ambience requests restart their loops even when unchanged.
    bool ForceReplayRollSfx = false;
    bool ForceReplayAmbience = false;

    // 3. The pool, "Audio Source 1" to "Audio Source 12".
    std::vector<engine::Ref<engine::AudioSource>> audioSources;

    // 4.
    float maxVolume = 1.0f;
    float sfxVolume = 0.0f;       // maxVolume while sound effects are on
    float ambienceVolume = 0.0f;  // maxVolume while ambience is on

    // 5.
    CGame* game = nullptr;

    // 6. What is under and around the skater now.
    eSoundEvent groundEvent = NONE;
    SoundClip skateGroundLoop;
    SoundClip skateWoodOnOff;
    SoundClip skateMetalOnOff;
    SoundClip skateGrindLoop;
    SoundClip skateGrindOn;
    SoundClip skateGrindOff;
    SoundClip skateSlideLoop;
    SoundClip skateSlideOn;
    SoundClip skateSlideOff;
    SoundClip ambientLoop;
    SoundClip powerSlideSound;
    SoundClip mallcopEnterLoop;
    eSoundEvent overrideGroundEvent = NONE;
    SoundClip overrideSkateGroundLoop;

    // 7. The sources the last PAUSE held.
    std::vector<engine::Ref<engine::AudioSource>> pausedSources;

    // 8.
    bool sfxOn = false;
    bool ambienceOn = false;
    float soundPitch = 1.0f;  // for the next play only
    // Where the world sound being played comes from; none: centred, as the
    // skater's and the menus' sounds are.
    std::optional<engine::Vector3> soundPlace;

    // Above this fall from the top of the jump, in metres, a landing is big: a
    // layer's drop (12 m) or a boosted jump; the pieces' ordinary drops stay below.
    float bigLandingHeight = 8.0f;

    const std::shared_ptr<const engine::Lifetime>& LifetimeToken() const override {
        return Component::LifetimeToken();
    }
    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Every slot in declaration order.
    static const std::vector<CSoundSlot CSoundManager::*>& Slots();
    // Fills the slots from a manifest's text ("slot clip ..." rows); clips come
    // from `loadClip`. Returns the number of clips assigned.
    int AssignSlots(std::string_view manifest,
                    const std::function<SoundClip(const std::string&)>& loadClip);

    // The pool.
    int PlaySound(const SoundClip& clip, bool loop, float volume);
    // A slot's clip, a random one for a list.
    int PlaySound(const CSoundSlot& slot, bool loop, float volume);
    void StopSound(const SoundClip& clip);
    void StopSound(const CSoundSlot& slot);
    int ReplaySound(const SoundClip& clip, bool loop, float volume);
    int PlaySoundIfNotPlaying(const SoundClip& clip, bool loop, float volume);
    bool IsPaused(const SoundClip& clip) const;
    bool IsPlaying(const SoundClip& clip) const;
    bool sfxEnabled() const { return sfxOn; }

    void ToggleSfx(bool on);
    void ToggleAmbience(bool on);

    void DoSoundTrigger(eSoundTrigger sound) override;
    void DoSoundTrigger(eSoundTrigger sound, const engine::Vector3& at) override;
    void PlayClipOf(eSoundTrigger sound) override;
    void TriggeredSound(CTriggerSound& sound) override;
    void PlayMenuSound(eMenuSound menuSound) override;

    // The skater's and the run's events (CSoundManagerSkate.cpp).
    void SoundEvent(eSoundEvent soundEvent) override;
    void doTerrainEvent(eTerrainSound terrainSound, bool isOverride);
    void doAmbienceEvent(eAmbienceSound ambience);
    void TriggeredCheckpoint(eTerrainSound terrainSound, eAmbienceSound ambienceSound) override;
    void TriggeredLayer(eAmbienceSound ambienceSound);
    void TriggeredTerrainSound(CTriggerTerrainSound& terrainSound) override;
    void TriggeredTerrainSoundOverride(CTriggerTerrainSoundOverride& terrainSoundOverride,
                                       bool isInside) override;
    void StopAllSkateAudio() override;
    void ForceReplayLoops() override;

private:
    engine::AudioSource* source(int index) const;
    // A clip of the slot for a play, logging an empty slot once.
    SoundClip pick(const CSoundSlot& slot);
    SoundClip at(const CSoundSlot& slot, std::size_t index);
    int playOnce(const CSoundSlot& slot);
    int playOnce(const SoundClip& clip);
    int loopClip(const SoundClip& clip);
    int freeSource(const SoundClip& clip);
    int stealSource() const;
    void pause();
    void unpause();
    bool playMenuClip(eMenuSound menuSound);

    // CSoundManagerSkate.cpp
    bool rolling(bool acceptContinue = false) const;
    bool woodSurface() const;
    bool metalSurface() const;
    bool bigLanding() const;
    int currentAction() const;
    int previousAction() const;
    void stopMoveLoops();
    void stopRiderLoops();
    void takeOff(bool popped);
    void landing();
    void surfaceChange(eSoundEvent member);
    void railChange(eSoundEvent member);
    void ambienceChange(eSoundEvent member);
    void overrideStart(eSoundEvent member);
    void overrideEnd();
    void environmentEffect(int effect);
    // The endless layer and the skater's direction of travel the sound volumes filter by.
    int currentLayer() const;
    int travelDirection() const;
};

#undef ZANDREL_SOUND_SLOT_MEMBER
#undef ZANDREL_SOUND_SLOT_ONE

}  // namespace zandrel
