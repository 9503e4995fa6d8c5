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

// The sound vocabularies, each name once with its number (templates store
// the numbers): the enums and NameOf() expand from these lists.
// clang-format off
// CSoundManager::eSoundEvent
#define ZANDREL_SOUND_EVENTS(X) \
    X(NONE,               0) \
    X(PAUSE,              1) \
    X(UNPAUSE,            2) \
    X(RUNSTART,           3) \
    X(CONTINUE,           4) \
    X(BAIL,               5) \
    X(POSTBAIL,           6) \
    X(POSTBAILVO,         7) \
    X(POWERSLIDE,         8) \
    X(BOARDDROP,          9) \
    X(OLLIE_READY,        10) \
    X(OLLIE,              11) \
    X(ROLLOFF,            12) \
    X(LAND,               13) \
    X(FLIPTRICK,          14) \
    X(STARTGRAB,          15) \
    X(RELEASEGRAB,        16) \
    X(WALLPLANT,          17) \
    X(WALLSLIDE,          18) \
    X(SPIN,               19) \
    X(LANDCOMBO01,        20) \
    X(LANDCOMBO02,        21) \
    X(LANDCOMBO03,        22) \
    X(LANDCOMBO04,        23) \
    X(LANDCOMBO05,        24) \
    X(GOALCOMPLETE01,     25) \
    X(GOALCOMPLETE02,     26) \
    X(GOALCOMPLETE03,     27) \
    X(GOALCOMPLETE04,     28) \
    X(GOALCOMPLETE05,     29) \
    X(GOALPROGRESS,       30) \
    X(CLEARGAP,           31) \
    X(LOSEBALANCE,        32) \
    X(EMOTE_HIGH01,       33) \
    X(EMOTE_HIGH02,       34) \
    X(EMOTE_HIGH03,       35) \
    X(EMOTE_WIN,          36) \
    X(ROLL_BRICK,         37) \
    X(ROLL_CONCRETE,      38) \
    X(ROLL_SIDEWALK,      39) \
    X(ROLL_WOOD,          40) \
    X(ROLL_METAL,         41) \
    X(GRIND_CONCRETE,     42) \
    X(GRIND_METAL,        43) \
    X(GRIND_ELECTRICWIRE, 44) \
    X(GRIND_RUBBERWIRE,   45) \
    X(AMB_SHOP,           46) \
    X(AMB_STREETS,        47) \
    X(AMB_CLOUDS,         48) \
    X(AMB_SUBWAYS,        49) \
    X(AMB_ROOFTOPS,       50) \
    X(OVERRIDE_BRICK,     51) \
    X(OVERRIDE_CONCRETE,  52) \
    X(OVERRIDE_SIDEWALK,  53) \
    X(OVERRIDE_WOOD,      54) \
    X(OVERRIDE_METAL,     55) \
    X(OVERRIDE_EXIT,      56)
// CSoundManager::eSoundTrigger
#define ZANDREL_SOUND_TRIGGERS(X) \
    X(GAPALARM,         0) \
    X(HITDUMPSTER,      1) \
    X(SHATTERGLASS,     2) \
    X(COIN,             3) \
    X(TURNAROUNDSKID,   4) \
    X(TURNAROUNDDENIED, 5) \
    X(LARGECOIN,        6) \
    X(DRINK,            7) \
    X(LETTER,           8) \
    X(COMMONCRATE,      9) \
    X(RARECRATE,        10) \
    X(CHECKPOINT,       11) \
    X(CAREERPICKUP,     12) \
    X(PIGEON,           13) \
    X(SEAGULL,          14) \
    X(PED_STARTLE,      15) \
    X(PED_CHEER,        16) \
    X(_NONE_,           17) \
    X(STAIRPLANKS,      18) \
    X(EPICCRATE,        19) \
    X(BOOST,            20) \
    X(BARRELEXPLODE,    21) \
    X(CAMERAEXPLODE,    22) \
    X(DONUTEXPLODE,     23) \
    X(GRATEEXPLODE,     24) \
    X(RAMPDAMAGE01,     25) \
    X(RAMPDAMAGE02,     26) \
    X(RAMPBREAK,        27) \
    X(VEHICLETOUCH,     28) \
    X(VEHICLEBAIL,      29) \
    X(ELECTRICITY,      30) \
    X(GOOP,             31) \
    X(CARHORN,          32) \
    X(POLICESIREN,      33) \
    X(TRUCKHORN,        34) \
    X(BOOSTLAYER,       35) \
    X(QPPUMP,           36) \
    X(LIMBIMPACT,       37) \
    X(CROSS_LAYERUP,    38) \
    X(CROSS_LAYERDOWN,  39) \
    X(CROSS_TIERUP,     40) \
    X(CROSS_TIERDOWN,   41) \
    X(SPEEDUP,          42) \
    X(SPEEDDOWN,        43) \
    X(FINISH,           44) \
    X(FINISHFX,         45) \
    X(LASTLETTER,       46) \
    X(FALLKILL,         47)
// CSoundManager::eMenuSound
#define ZANDREL_MENU_SOUNDS(X) \
    X(MENU_STARTLOADING,    0) \
    X(MENU_STOPLOADING,     1) \
    X(BTN_BACK,             2) \
    X(BTN_ACCEPT,           3) \
    X(BTN_DENY,             4) \
    X(BUY_WITHCOINS,        5) \
    X(BUY_WITHDRINKS,       6) \
    X(COINS_UPSELL,         7) \
    X(DRINKS_UPSELL,        8) \
    X(BUY_CAREERSPOTREWARD, 9) \
    X(BUY_CLOTHES,          10) \
    X(BUY_TRICK,            11) \
    X(BUY_TRICKUP01,        12) \
    X(BUY_TRICKUP02,        13) \
    X(BUY_TRICKUP03,        14) \
    X(BUY_TRICKUP04,        15) \
    X(BUY_TRICKUP05,        16) \
    X(BUY_TRICKUP06,        17) \
    X(BUY_TRICKUP07,        18) \
    X(BUY_TRICKUP08,        19) \
    X(BUY_TRICKUP09,        20) \
    X(BUY_TRICKUP10,        21) \
    X(BUY_PERKUP01,         22) \
    X(BUY_PERKUP02,         23) \
    X(BUY_PERKUP03,         24) \
    X(BUY_PERKUP04,         25) \
    X(BUY_PERKUP05,         26) \
    X(BUY_PERKUP06,         27) \
    X(BUY_PERKUP07,         28) \
    X(BUY_PERKUP08,         29) \
    X(BUY_PERKUP09,         30) \
    X(BUY_PERKUP10,         31) \
    X(BTN_TURNAROUND,       32) \
    X(BTN_TRANSFER,         33) \
    X(BTN_SPIN,             34) \
    X(BTN_GRAB,             35) \
    X(BTN_STARTCAREER,      36) \
    X(BTN_STARTENDLESS,     37) \
    X(BTN_PAUSE,            38) \
    X(BTN_RESUME,           39) \
    X(BTN_ENDRUN,           40) \
    X(PERKSPIN_START,       41) \
    X(PERKSPIN_SHOW01,      42) \
    X(PERKSPIN_SHOW02,      43) \
    X(PERKSPIN_SHOW03,      44) \
    X(TIMER_BEEP,           45) \
    X(BUY_HEADSTART,        46) \
    X(BUY_DOUBLEHEADSTART,  47) \
    X(BUY_SUBWAYS,          48) \
    X(BUY_ROOFTOPS,         49) \
    X(BUY_CLOUDS,           50) \
    X(BUY_PERK1,            51) \
    X(BUY_PERK2,            52) \
    X(BUY_PERK3,            53) \
    X(SHOW_UNLOCK,          54) \
    X(TAKE_CITY,            55) \
    X(TAKE_SPOT,            56) \
    X(TAKE_STOKEN,          57) \
    X(TAKE_ENDLESSTIER,     58) \
    X(TAKE_ENDLESSDISTANCE, 59) \
    X(TAKE_HIGHSCORE,       60) \
    X(TAKE_HIGHCOMBO,       61) \
    X(TAKE_COINS,           62) \
    X(TAKE_DRINKS,          63) \
    X(TAKE_TRICK,           64) \
    X(TAKE_PERK,            65) \
    X(TAKE_GEARCOMMON,      66) \
    X(TAKE_GEARRARE,        67) \
    X(TAKE_GEAREPIC,        68) \
    X(CRATE_COMMONDROP,     69) \
    X(CRATE_COMMONOPEN,     70) \
    X(CRATE_COMMONIDLE,     71) \
    X(CRATE_RAREDROP,       72) \
    X(CRATE_RAREOPEN,       73) \
    X(CRATE_RAREIDLE,       74) \
    X(CRATE_EPICDROP,       75) \
    X(CRATE_EPICOPEN,       76) \
    X(CRATE_EPICIDLE,       77) \
    X(SHIPMENT_COMMONDROP,  78) \
    X(SHIPMENT_RAREDROP,    79) \
    X(SHIPMENT_EPICDROP,    80) \
    X(SHIPMENT_OPEN,        81) \
    X(CRATES_CLOSE,         82) \
    X(MALLCOP_ENTER,        83) \
    X(MALLCOP_DISCARD,      84) \
    X(MALLCOP_PURCHASE,     85)
// CSoundManager::eTerrainSound
#define ZANDREL_TERRAIN_SOUNDS(X) \
    X(TERRAIN_NONE, 0) \
    X(BRICK,        1) \
    X(CONCRETE,     2) \
    X(SIDEWALK,     3) \
    X(WOOD,         4) \
    X(METAL,        5)
// CSoundManager::eAmbienceSound
#define ZANDREL_AMBIENCE_SOUNDS(X) \
    X(AMBIENCE_NONE, 0) \
    X(SHOP,          1) \
    X(UNUSED,        2) \
    X(STREETS,       3) \
    X(CLOUDS,        4) \
    X(SUBWAYS,       5) \
    X(ROOFTOPS,      6)
// clang-format on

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
#define ZANDREL_ENUMERATOR(name, value) name = value,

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
    // The skater's and the run's events.
    enum eSoundEvent : int { ZANDREL_SOUND_EVENTS(ZANDREL_ENUMERATOR) };

    // One-shot world sounds; _NONE_ plays nothing.
    enum eSoundTrigger : int { ZANDREL_SOUND_TRIGGERS(ZANDREL_ENUMERATOR) };
    // Menu, HUD, shop and crate sounds.
    enum eMenuSound : int { ZANDREL_MENU_SOUNDS(ZANDREL_ENUMERATOR) };
    // The rolling surface; TERRAIN_NONE is its NONE (the sound events own that name).
    enum eTerrainSound : int { ZANDREL_TERRAIN_SOUNDS(ZANDREL_ENUMERATOR) };
    // NONE and UNUSED select no ambience.
    enum eAmbienceSound : int { ZANDREL_AMBIENCE_SOUNDS(ZANDREL_ENUMERATOR) };

    // The enumerator's name for logs and the call record; "?" for a number without one.
    static std::string_view NameOf(eSoundEvent soundEvent);
    static std::string_view NameOf(eSoundTrigger sound);
    static std::string_view NameOf(eMenuSound menuSound);
    static std::string_view NameOf(eTerrainSound terrainSound);
    static std::string_view NameOf(eAmbienceSound ambience);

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
#undef ZANDREL_ENUMERATOR

}  // namespace zandrel
