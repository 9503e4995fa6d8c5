#pragma once

#include <memory>
#include <string_view>

#include "core/EnumNames.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace zandrel {

class CTriggerSound;
class CTriggerTerrainSound;
class CTriggerTerrainSoundOverride;

// The sound vocabularies, each name once with its number (templates store
// the numbers): the enums and NameOf() expand from these lists.
// clang-format off
// ISoundPlayer::eSoundEvent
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
// ISoundPlayer::eSoundTrigger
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
// ISoundPlayer::eMenuSound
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
// ISoundPlayer::eTerrainSound
#define ZANDREL_TERRAIN_SOUNDS(X) \
    X(TERRAIN_NONE, 0) \
    X(BRICK,        1) \
    X(CONCRETE,     2) \
    X(SIDEWALK,     3) \
    X(WOOD,         4) \
    X(METAL,        5)
// ISoundPlayer::eAmbienceSound
#define ZANDREL_AMBIENCE_SOUNDS(X) \
    X(AMBIENCE_NONE, 0) \
    X(SHOP,          1) \
    X(UNUSED,        2) \
    X(STREETS,       3) \
    X(CLOUDS,        4) \
    X(SUBWAYS,       5) \
    X(ROOFTOPS,      6)
// clang-format on

// What the rules ask of the game's sounds: the skater's and the run's
// events, one-shot world and menu sounds, the sound volumes and the terrain
// and ambience loops. The sound manager implements it.
class ISoundPlayer {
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

    // The handle's life, so a Ref to the player reads none once it is gone.
    virtual const std::shared_ptr<const engine::Lifetime>& LifetimeToken() const = 0;

    virtual void SoundEvent(eSoundEvent soundEvent) = 0;
    virtual void DoSoundTrigger(eSoundTrigger sound) = 0;
    // The same, heard from `at` in the world (panned and softened with distance).
    virtual void DoSoundTrigger(eSoundTrigger sound, const engine::Vector3& at) = 0;
    // The one clip of a trigger that plays one slot (a pickup's, a ramp's
    // break) at the sound-effects volume, without the trigger's own handling.
    virtual void PlayClipOf(eSoundTrigger sound) = 0;
    virtual void PlayMenuSound(eMenuSound menuSound) = 0;
    virtual void TriggeredSound(CTriggerSound& sound) = 0;
    // Starts the terrain roll loop and the area ambience, as a crossed checkpoint does.
    virtual void TriggeredCheckpoint(eTerrainSound terrainSound, eAmbienceSound ambienceSound) = 0;
    virtual void TriggeredTerrainSound(CTriggerTerrainSound& terrainSound) = 0;
    virtual void TriggeredTerrainSoundOverride(CTriggerTerrainSoundOverride& terrainSoundOverride,
                                               bool isInside) = 0;
    // Stops every skate loop and the ambience, and forgets the terrain.
    virtual void StopAllSkateAudio() = 0;
    // The next terrain and ambience requests restart their loops even when unchanged.
    virtual void ForceReplayLoops() = 0;

protected:
    ~ISoundPlayer() = default;
};

}  // namespace zandrel
