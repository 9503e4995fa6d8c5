#pragma once

#include <string>

#include "engine/Component.h"

namespace zandrel {

class CGame;
class CTriggerSound;
class CTriggerTerrainSound;
class CTriggerTerrainSoundOverride;

// The pooled sound-effect player and its event vocabularies.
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
    // Interface sounds (the members the skater uses).
    enum eMenuSound : int { BTN_TURNAROUND = 32, BTN_TRANSFER = 33 };
    // The rolling surface; TERRAIN_NONE is its NONE (the sound events own that name).
    enum eTerrainSound : int {
        TERRAIN_NONE = 0,
        BRICK = 1,
        CONCRETE = 2,
        SIDEWALK = 3,
        WOOD = 4,
        METAL = 5
    };
    // 0 selects no ambience (its name is the event vocabulary's NONE).
    enum eAmbienceSound : int {
        SHOP = 1,
        UNUSED = 2,
        STREETS = 3,
        CLOUDS = 4,
        SUBWAYS = 5,
        ROOFTOPS = 6
    };

    CGame* game = nullptr;
    // The next terrain and ambience requests restart their loops even when unchanged.
    bool ForceReplayRollSfx = false;
    bool ForceReplayAmbience = false;

    void Initialize(CGame& game);
    void PostInitialize();
    void OnBeginRun();
    void OnEndRun();

    // Plays the skater or game sound of the event.
    void SoundEvent(eSoundEvent soundEvent);
    float sfxVolume = 1.0f;
    std::string pickupCoin = "pickupCoin";
    std::string pickupLargeCoin = "pickupLargeCoin";
    std::string pickupDrink = "pickupDrink";
    std::string pickupCommonCrate = "pickupCommonCrate";
    std::string pickupCareer = "pickupCareer";
    std::string rampBreak = "rampBreak";

    void DoSoundTrigger(eSoundTrigger sound);
    void PlayMenuSound(eMenuSound menuSound);
    // Plays a clip on a free source of the pool; returns the source, -1 for none.
    int PlaySound(const std::string& clip, bool loop, float volume);
    void TriggeredSound(CTriggerSound& sound);
    void TriggeredTerrainSound(CTriggerTerrainSound& terrainSound);
    void TriggeredTerrainSoundOverride(CTriggerTerrainSoundOverride& terrainSoundOverride,
                                       bool isInside);
    // Stops every skate loop and forgets the terrain.
    void StopAllSkateAudio();
    // Starts the terrain roll loop and the area ambience, as a crossed checkpoint does.
    void TriggeredCheckpoint(eTerrainSound terrainSound, eAmbienceSound ambienceSound);
    // Starts an area's ambience bed (0 and UNUSED keep the one playing).
    void TriggeredLayer(eAmbienceSound ambienceSound);

private:
    void doTerrainEvent(eTerrainSound terrainSound, bool isOverride);
    // The endless layer and the skater's direction of travel the sound volumes filter by.
    int currentLayer() const;
    int travelDirection() const;
};

}  // namespace zandrel
