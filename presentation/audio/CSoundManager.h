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
    static constexpr int kSlotCount = 173;
    // Where the bank's manifest and clips are found among the resources.
    static constexpr const char* kManifestPath = "Sounds/Bank.txt";
    static constexpr const char* kClipFolder = "Sounds/Bank/";

    // 1. The clip slots, filled from the bank's manifest at start-up.
    CSoundSlot runstartSound{"runstartSound"};
    CSoundSlot runstartVO{"runstartVO"};
    CSoundSlot continueSound{"continueSound"};
    CSoundSlot menuButtonBack{"menuButtonBack"};
    CSoundSlot menuButtonAccept{"menuButtonAccept"};
    CSoundSlot menuButtonDeny{"menuButtonDeny"};
    CSoundSlot menuButtonBuyWithCoins{"menuButtonBuyWithCoins"};
    CSoundSlot menuButtonBuyWithDrinks{"menuButtonBuyWithDrinks"};
    CSoundSlot menuButtonBuyCareerSpotReward{"menuButtonBuyCareerSpotReward"};
    CSoundSlot menuButtonBuyClothes{"menuButtonBuyClothes"};
    CSoundSlot menuButtonBuyTrick{"menuButtonBuyTrick"};
    CSoundSlot menuButtonBuyTrickUpgrade{"menuButtonBuyTrickUpgrade"};
    CSoundSlot menuButtonBuyTrickUpgradeMax{"menuButtonBuyTrickUpgradeMax"};
    CSoundSlot menuButtonBuyPerkUpgrade{"menuButtonBuyPerkUpgrade"};
    CSoundSlot menuButtonBuyPerkUpgradeMax{"menuButtonBuyPerkUpgradeMax"};
    CSoundSlot hudButtonTurnaround{"hudButtonTurnaround"};
    CSoundSlot hudButtonTransfer{"hudButtonTransfer"};
    CSoundSlot hudButtonSpin{"hudButtonSpin"};
    CSoundSlot hudButtonGrab{"hudButtonGrab"};
    CSoundSlot hudButtonPause{"hudButtonPause"};
    CSoundSlot menuButtonResume{"menuButtonResume"};
    CSoundSlot menuButtonCareer{"menuButtonCareer"};
    CSoundSlot menuButtonEndless{"menuButtonEndless"};
    CSoundSlot menuButtonEndRun{"menuButtonEndRun"};
    CSoundSlot menuButtonBuyHeadStart{"menuButtonBuyHeadStart"};
    CSoundSlot menuButtonBuyDoubleHeadStart{"menuButtonBuyDoubleHeadStart"};
    CSoundSlot menuButtonBuySubways{"menuButtonBuySubways"};
    CSoundSlot menuButtonBuyRooftops{"menuButtonBuyRooftops"};
    CSoundSlot menuButtonBuyClouds{"menuButtonBuyClouds"};
    CSoundSlot menuButtonBuyPerk1{"menuButtonBuyPerk1"};
    CSoundSlot menuButtonBuyPerk2{"menuButtonBuyPerk2"};
    CSoundSlot menuButtonBuyPerk3{"menuButtonBuyPerk3"};
    CSoundSlot menuButtonTakeCareerCity{"menuButtonTakeCareerCity"};
    CSoundSlot menuButtonTakeCareerSpot{"menuButtonTakeCareerSpot"};
    CSoundSlot menuButtonTakeFurthestTier{"menuButtonTakeFurthestTier"};
    CSoundSlot menuButtonTakeFurthestDistance{"menuButtonTakeFurthestDistance"};
    CSoundSlot menuButtonTakeHighScore{"menuButtonTakeHighScore"};
    CSoundSlot menuButtonTakeHighCombo{"menuButtonTakeHighCombo"};
    CSoundSlot menuButtonTakeCoins{"menuButtonTakeCoins"};
    CSoundSlot menuButtonTakeDrink{"menuButtonTakeDrink"};
    CSoundSlot menuButtonTakeTrick{"menuButtonTakeTrick"};
    CSoundSlot menuButtonTakePerk{"menuButtonTakePerk"};
    CSoundSlot menuButtonTakeGearCommon{"menuButtonTakeGearCommon"};
    CSoundSlot menuButtonTakeGearRare{"menuButtonTakeGearRare"};
    CSoundSlot menuButtonTakeGearEpic{"menuButtonTakeGearEpic"};
    CSoundSlot menuLoading{"menuLoading"};
    CSoundSlot menuCoinsUpsell{"menuCoinsUpsell"};
    CSoundSlot menuDrinksUpsell{"menuDrinksUpsell"};
    CSoundSlot menuPerkSpin{"menuPerkSpin"};
    CSoundSlot menuPerkSpinResult{"menuPerkSpinResult", CSoundSlot::LIST};
    CSoundSlot menuUnlockShow{"menuUnlockShow"};
    CSoundSlot menuCrateCommonDrop{"menuCrateCommonDrop"};
    CSoundSlot menuCrateCommonOpen{"menuCrateCommonOpen"};
    CSoundSlot menuCrateCommonIdle{"menuCrateCommonIdle"};
    CSoundSlot menuCrateRareDrop{"menuCrateRareDrop"};
    CSoundSlot menuCrateRareOpen{"menuCrateRareOpen"};
    CSoundSlot menuCrateRareIdle{"menuCrateRareIdle"};
    CSoundSlot menuCrateEpicDrop{"menuCrateEpicDrop"};
    CSoundSlot menuCrateEpicOpen{"menuCrateEpicOpen"};
    CSoundSlot menuCrateEpicIdle{"menuCrateEpicIdle"};
    CSoundSlot menuShipmentCommonDrop{"menuShipmentCommonDrop"};
    CSoundSlot menuShipmentRareDrop{"menuShipmentRareDrop"};
    CSoundSlot menuShipmentEpicDrop{"menuShipmentEpicDrop"};
    CSoundSlot menuShipmentOpen{"menuShipmentOpen"};
    CSoundSlot menuMallcopEnter{"menuMallcopEnter", CSoundSlot::LIST};
    CSoundSlot menuMallcopDiscard{"menuMallcopDiscard", CSoundSlot::LIST};
    CSoundSlot menuMallcopPurchase{"menuMallcopPurchase", CSoundSlot::LIST};
    CSoundSlot bailHitSound{"bailHitSound", CSoundSlot::LIST};
    CSoundSlot bailLimbSound{"bailLimbSound", CSoundSlot::LIST};
    CSoundSlot bailHitVO{"bailHitVO", CSoundSlot::LIST};
    CSoundSlot bailLoop{"bailLoop"};
    CSoundSlot bailPostVO{"bailPostVO", CSoundSlot::LIST};
    CSoundSlot bigOllieReady{"bigOllieReady"};
    CSoundSlot ollie{"ollie", CSoundSlot::LIST};
    CSoundSlot land{"land", CSoundSlot::LIST};
    CSoundSlot wheelsSpin{"wheelsSpin"};
    CSoundSlot boardFlip{"boardFlip"};
    CSoundSlot grabBoard{"grabBoard", CSoundSlot::LIST};
    CSoundSlot releaseBoard{"releaseBoard", CSoundSlot::LIST};
    CSoundSlot manualPointLoop{"manualPointLoop"};
    CSoundSlot grabPointLoop{"grabPointLoop"};
    CSoundSlot landCombo{"landCombo", CSoundSlot::LIST};
    CSoundSlot wallplantOnOff{"wallplantOnOff", CSoundSlot::LIST};
    CSoundSlot wallSlide{"wallSlide"};
    CSoundSlot spin{"spin"};
    CSoundSlot powerSlide{"powerSlide", CSoundSlot::LIST};
    CSoundSlot dropBoard{"dropBoard", CSoundSlot::LIST};
    CSoundSlot loseBalance{"loseBalance", CSoundSlot::LIST};
    CSoundSlot emoteHigh01{"emoteHigh01", CSoundSlot::LIST};
    CSoundSlot emoteHigh02{"emoteHigh02", CSoundSlot::LIST};
    CSoundSlot emoteHigh03{"emoteHigh03", CSoundSlot::LIST};
    CSoundSlot emoteWin{"emoteWin", CSoundSlot::LIST};
    CSoundSlot goalComplete{"goalComplete", CSoundSlot::LIST};
    CSoundSlot goalProgress{"goalProgress"};
    CSoundSlot clearGap{"clearGap"};
    CSoundSlot timerBeep{"timerBeep"};
    CSoundSlot rollBrickLoop{"rollBrickLoop", CSoundSlot::LIST};
    CSoundSlot rollConcreteLoop{"rollConcreteLoop", CSoundSlot::LIST};
    CSoundSlot rollSidewalkLoop{"rollSidewalkLoop", CSoundSlot::LIST};
    CSoundSlot rollWoodLoop{"rollWoodLoop", CSoundSlot::LIST};
    CSoundSlot rollWoodOnOff{"rollWoodOnOff", CSoundSlot::LIST};
    CSoundSlot rollMetalLoop{"rollMetalLoop", CSoundSlot::LIST};
    CSoundSlot rollMetalOnOff{"rollMetalOnOff", CSoundSlot::LIST};
    CSoundSlot grindConcreteOn{"grindConcreteOn", CSoundSlot::LIST};
    CSoundSlot grindConcreteOff{"grindConcreteOff", CSoundSlot::LIST};
    CSoundSlot grindConcreteLoop{"grindConcreteLoop", CSoundSlot::LIST};
    CSoundSlot grindMetalOn{"grindMetalOn", CSoundSlot::LIST};
    CSoundSlot grindMetalOff{"grindMetalOff", CSoundSlot::LIST};
    CSoundSlot grindMetalLoop{"grindMetalLoop", CSoundSlot::LIST};
    CSoundSlot grindElectricWireOnOff{"grindElectricWireOnOff", CSoundSlot::LIST};
    CSoundSlot grindElectricWireLoop{"grindElectricWireLoop", CSoundSlot::LIST};
    CSoundSlot grindRubberWireOnOff{"grindRubberWireOnOff", CSoundSlot::LIST};
    CSoundSlot grindRubberWireLoop{"grindRubberWireLoop", CSoundSlot::LIST};
    CSoundSlot slideConcreteOn{"slideConcreteOn", CSoundSlot::LIST};
    CSoundSlot slideConcreteOff{"slideConcreteOff", CSoundSlot::LIST};
    CSoundSlot slideConcreteLoop{"slideConcreteLoop", CSoundSlot::LIST};
    CSoundSlot slideMetalOn{"slideMetalOn", CSoundSlot::LIST};
    CSoundSlot slideMetalOff{"slideMetalOff", CSoundSlot::LIST};
    CSoundSlot slideMetalLoop{"slideMetalLoop", CSoundSlot::LIST};
    CSoundSlot slideElectricWireOnOff{"slideElectricWireOnOff", CSoundSlot::LIST};
    CSoundSlot slideElectricWireLoop{"slideElectricWireLoop", CSoundSlot::LIST};
    CSoundSlot slideRubberWireOnOff{"slideRubberWireOnOff", CSoundSlot::LIST};
    CSoundSlot slideRubberWireLoop{"slideRubberWireLoop", CSoundSlot::LIST};
    CSoundSlot shopAmbience{"shopAmbience"};
    CSoundSlot streetsAmbience{"streetsAmbience"};
    CSoundSlot cloudsAmbience{"cloudsAmbience"};
    CSoundSlot subwaysAmbience{"subwaysAmbience"};
    CSoundSlot rooftopsAmbience{"rooftopsAmbience"};
    CSoundSlot pigeon{"pigeon", CSoundSlot::LIST};
    CSoundSlot seagull{"seagull", CSoundSlot::LIST};
    CSoundSlot pedStartle{"pedStartle", CSoundSlot::LIST};
    CSoundSlot pedCheer{"pedCheer", CSoundSlot::LIST};
    CSoundSlot gapAlarm{"gapAlarm"};
    CSoundSlot hitDumpster{"hitDumpster", CSoundSlot::LIST};
    CSoundSlot shatterGlass{"shatterGlass", CSoundSlot::LIST};
    CSoundSlot turnaroundSkid{"turnaroundSkid", CSoundSlot::LIST};
    CSoundSlot turnaroundDenied{"turnaroundDenied"};
    CSoundSlot pickupCoin{"pickupCoin"};
    CSoundSlot pickupLargeCoin{"pickupLargeCoin"};
    CSoundSlot pickupDrink{"pickupDrink"};
    CSoundSlot pickupLetter{"pickupLetter"};
    CSoundSlot pickupLastLetter{"pickupLastLetter"};
    CSoundSlot pickupCommonCrate{"pickupCommonCrate"};
    CSoundSlot pickupRareCrate{"pickupRareCrate"};
    CSoundSlot pickupEpicCrate{"pickupEpicCrate"};
    CSoundSlot pickupCareer{"pickupCareer"};
    CSoundSlot checkpoint{"checkpoint"};
    CSoundSlot stairPlanks{"stairPlanks"};
    CSoundSlot boost{"boost"};
    CSoundSlot boostLayer{"boostLayer"};
    CSoundSlot barrelExplode{"barrelExplode", CSoundSlot::LIST};
    CSoundSlot cameraExplode{"cameraExplode", CSoundSlot::LIST};
    CSoundSlot donutExplode{"donutExplode", CSoundSlot::LIST};
    CSoundSlot grateExplode{"grateExplode", CSoundSlot::LIST};
    CSoundSlot rampDamageLevels{"rampDamageLevels", CSoundSlot::LIST};
    CSoundSlot rampBreak{"rampBreak"};
    CSoundSlot vehicleTouch{"vehicleTouch", CSoundSlot::LIST};
    CSoundSlot vehicleBail{"vehicleBail", CSoundSlot::LIST};
    CSoundSlot electricity{"electricity"};
    CSoundSlot goop{"goop", CSoundSlot::LIST};
    CSoundSlot carHorn{"carHorn", CSoundSlot::LIST};
    CSoundSlot policeSiren{"policeSiren", CSoundSlot::LIST};
    CSoundSlot truckHorn{"truckHorn", CSoundSlot::LIST};
    CSoundSlot qpPump{"qpPump", CSoundSlot::LIST};
    CSoundSlot crossLayerUp{"crossLayerUp"};
    CSoundSlot crossLayerDown{"crossLayerDown"};
    CSoundSlot crossTierUp{"crossTierUp"};
    CSoundSlot crossTierDown{"crossTierDown"};
    CSoundSlot speedUp{"speedUp"};
    CSoundSlot speedDown{"speedDown"};
    CSoundSlot finish{"finish"};
    CSoundSlot finishFx{"finishFx", CSoundSlot::LIST};
    CSoundSlot fallKill{"fallKill", CSoundSlot::LIST};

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

}  // namespace zandrel
