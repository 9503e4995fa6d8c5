#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
class CTriggerSound;
class CTriggerTerrainSound;
class CTriggerTerrainSoundOverride;

// The game's one sound-effect player: a pool of twelve sources, the clip
// slots of the sound bank, and the vocabularies the rest of the game names
// sounds by. The skater's loops and the ambience beds live in
// CSoundManagerSkate.cpp.
class CSoundManager : public engine::Component {
public:
    enum eSoundEvent : int {
        NONE = 0,
        PAUSE = 1,
        UNPAUSE = 2,
        RUNSTART = 3,
        CONTINUE = 4,
        BAIL = 5,
        POSTBAIL = 6,
        POSTBAILVO = 7,
        POWERSLIDE = 8,
        BOARDDROP = 9,
        OLLIE_READY = 10,
        OLLIE = 11,
        ROLLOFF = 12,
        LAND = 13,
        FLIPTRICK = 14,
        STARTGRAB = 15,
        RELEASEGRAB = 16,
        WALLPLANT = 17,
        WALLSLIDE = 18,
        SPIN = 19,
        LANDCOMBO01 = 20,
        LANDCOMBO02 = 21,
        LANDCOMBO03 = 22,
        LANDCOMBO04 = 23,
        LANDCOMBO05 = 24,
        GOALCOMPLETE01 = 25,
        GOALCOMPLETE02 = 26,
        GOALCOMPLETE03 = 27,
        GOALCOMPLETE04 = 28,
        GOALCOMPLETE05 = 29,
        GOALPROGRESS = 30,
        CLEARGAP = 31,
        LOSEBALANCE = 32,
        EMOTE_HIGH01 = 33,
        EMOTE_HIGH02 = 34,
        EMOTE_HIGH03 = 35,
        EMOTE_WIN = 36,
        ROLL_BRICK = 37,
        ROLL_CONCRETE = 38,
        ROLL_SIDEWALK = 39,
        ROLL_WOOD = 40,
        ROLL_METAL = 41,
        GRIND_CONCRETE = 42,
        GRIND_METAL = 43,
        GRIND_ELECTRICWIRE = 44,
        GRIND_RUBBERWIRE = 45,
        AMB_SHOP = 46,
        AMB_STREETS = 47,
        AMB_CLOUDS = 48,
        AMB_SUBWAYS = 49,
        AMB_ROOFTOPS = 50,
        OVERRIDE_BRICK = 51,
        OVERRIDE_CONCRETE = 52,
        OVERRIDE_SIDEWALK = 53,
        OVERRIDE_WOOD = 54,
        OVERRIDE_METAL = 55,
        OVERRIDE_EXIT = 56
    };

    // One-shot world sounds; _NONE_ plays nothing.
    enum eSoundTrigger : int {
        GAPALARM = 0,
        HITDUMPSTER = 1,
        SHATTERGLASS = 2,
        COIN = 3,
        TURNAROUNDSKID = 4,
        TURNAROUNDDENIED = 5,
        LARGECOIN = 6,
        DRINK = 7,
        LETTER = 8,
        COMMONCRATE = 9,
        RARECRATE = 10,
        CHECKPOINT = 11,
        CAREERPICKUP = 12,
        PIGEON = 13,
        SEAGULL = 14,
        PED_STARTLE = 15,
        PED_CHEER = 16,
        _NONE_ = 17,
        STAIRPLANKS = 18,
        EPICCRATE = 19,
        BOOST = 20,
        BARRELEXPLODE = 21,
        CAMERAEXPLODE = 22,
        DONUTEXPLODE = 23,
        GRATEEXPLODE = 24,
        RAMPDAMAGE01 = 25,
        RAMPDAMAGE02 = 26,
        RAMPBREAK = 27,
        VEHICLETOUCH = 28,
        VEHICLEBAIL = 29,
        ELECTRICITY = 30,
        GOOP = 31,
        CARHORN = 32,
        POLICESIREN = 33,
        TRUCKHORN = 34,
        BOOSTLAYER = 35,
        QPPUMP = 36,
        LIMBIMPACT = 37,
        CROSS_LAYERUP = 38,
        CROSS_LAYERDOWN = 39,
        CROSS_TIERUP = 40,
        CROSS_TIERDOWN = 41,
        SPEEDUP = 42,
        SPEEDDOWN = 43,
        FINISH = 44,
        FINISHFX = 45,
        LASTLETTER = 46,
        FALLKILL = 47
    };
    // Menu, HUD, shop and crate sounds.
    enum eMenuSound : int {
        MENU_STARTLOADING = 0,
        MENU_STOPLOADING = 1,
        BTN_BACK = 2,
        BTN_ACCEPT = 3,
        BTN_DENY = 4,
        BUY_WITHCOINS = 5,
        BUY_WITHDRINKS = 6,
        COINS_UPSELL = 7,
        DRINKS_UPSELL = 8,
        BUY_CAREERSPOTREWARD = 9,
        BUY_CLOTHES = 10,
        BUY_TRICK = 11,
        BUY_TRICKUP01 = 12,
        BUY_TRICKUP02 = 13,
        BUY_TRICKUP03 = 14,
        BUY_TRICKUP04 = 15,
        BUY_TRICKUP05 = 16,
        BUY_TRICKUP06 = 17,
        BUY_TRICKUP07 = 18,
        BUY_TRICKUP08 = 19,
        BUY_TRICKUP09 = 20,
        BUY_TRICKUP10 = 21,
        BUY_PERKUP01 = 22,
        BUY_PERKUP02 = 23,
        BUY_PERKUP03 = 24,
        BUY_PERKUP04 = 25,
        BUY_PERKUP05 = 26,
        BUY_PERKUP06 = 27,
        BUY_PERKUP07 = 28,
        BUY_PERKUP08 = 29,
        BUY_PERKUP09 = 30,
        BUY_PERKUP10 = 31,
        BTN_TURNAROUND = 32,
        BTN_TRANSFER = 33,
        BTN_SPIN = 34,
        BTN_GRAB = 35,
        BTN_STARTCAREER = 36,
        BTN_STARTENDLESS = 37,
        BTN_PAUSE = 38,
        BTN_RESUME = 39,
        BTN_ENDRUN = 40,
        PERKSPIN_START = 41,
        PERKSPIN_SHOW01 = 42,
        PERKSPIN_SHOW02 = 43,
        PERKSPIN_SHOW03 = 44,
        TIMER_BEEP = 45,
        BUY_HEADSTART = 46,
        BUY_DOUBLEHEADSTART = 47,
        BUY_SUBWAYS = 48,
        BUY_ROOFTOPS = 49,
        BUY_CLOUDS = 50,
        BUY_PERK1 = 51,
        BUY_PERK2 = 52,
        BUY_PERK3 = 53,
        SHOW_UNLOCK = 54,
        TAKE_CITY = 55,
        TAKE_SPOT = 56,
        TAKE_STOKEN = 57,
        TAKE_ENDLESSTIER = 58,
        TAKE_ENDLESSDISTANCE = 59,
        TAKE_HIGHSCORE = 60,
        TAKE_HIGHCOMBO = 61,
        TAKE_COINS = 62,
        TAKE_DRINKS = 63,
        TAKE_TRICK = 64,
        TAKE_PERK = 65,
        TAKE_GEARCOMMON = 66,
        TAKE_GEARRARE = 67,
        TAKE_GEAREPIC = 68,
        CRATE_COMMONDROP = 69,
        CRATE_COMMONOPEN = 70,
        CRATE_COMMONIDLE = 71,
        CRATE_RAREDROP = 72,
        CRATE_RAREOPEN = 73,
        CRATE_RAREIDLE = 74,
        CRATE_EPICDROP = 75,
        CRATE_EPICOPEN = 76,
        CRATE_EPICIDLE = 77,
        SHIPMENT_COMMONDROP = 78,
        SHIPMENT_RAREDROP = 79,
        SHIPMENT_EPICDROP = 80,
        SHIPMENT_OPEN = 81,
        CRATES_CLOSE = 82,
        MALLCOP_ENTER = 83,
        MALLCOP_DISCARD = 84,
        MALLCOP_PURCHASE = 85
    };
    // The rolling surface; TERRAIN_NONE is its NONE (the sound events own that name).
    enum eTerrainSound : int {
        TERRAIN_NONE = 0,
        BRICK = 1,
        CONCRETE = 2,
        SIDEWALK = 3,
        WOOD = 4,
        METAL = 5
    };
    // NONE and UNUSED select no ambience.
    enum eAmbienceSound : int {
        AMBIENCE_NONE = 0,
        SHOP = 1,
        UNUSED = 2,
        STREETS = 3,
        CLOUDS = 4,
        SUBWAYS = 5,
        ROOFTOPS = 6
    };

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

    void DoSoundTrigger(eSoundTrigger sound);
    // The same, heard from `at` in the world (panned and softened with distance).
    void DoSoundTrigger(eSoundTrigger sound, const engine::Vector3& at);
    void TriggeredSound(CTriggerSound& sound);
    void PlayMenuSound(eMenuSound menuSound);

    // The skater's and the run's events (CSoundManagerSkate.cpp).
    void SoundEvent(eSoundEvent soundEvent);
    void doTerrainEvent(eTerrainSound terrainSound, bool isOverride);
    void doAmbienceEvent(eAmbienceSound ambience);
    // Starts the terrain roll loop and the area ambience, as a crossed checkpoint does.
    void TriggeredCheckpoint(eTerrainSound terrainSound, eAmbienceSound ambienceSound);
    void TriggeredLayer(eAmbienceSound ambienceSound);
    void TriggeredTerrainSound(CTriggerTerrainSound& terrainSound);
    void TriggeredTerrainSoundOverride(CTriggerTerrainSoundOverride& terrainSoundOverride,
                                       bool isInside);
    // Stops every skate loop and the ambience, and forgets the terrain.
    void StopAllSkateAudio();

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
