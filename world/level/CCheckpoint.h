#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISoundPlayer.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class World;
class Transform;
}  // namespace engine

namespace zandrel {

class CEndlessPiece;
class CGame;
struct CStaticObject;

// A crossing line of an endless piece (its exits) or a career level (start,
// segments, finish). Crossed the way that counts, it becomes the game root's
// respawn point, switches the skate and ambience loops and reports the
// crossing to the endless or the career manager. Its trigger volume is a
// child tagged "checkpoint".
class CCheckpoint : public engine::Component {
public:
    enum eCheckpointType : int { ENDLESS = 0, CAREER = 1 };
    enum eLocation : int {
        LEFT = 0,
        RIGHT = 1,
        UP_LEFT = 2,
        UP_RIGHT = 3,
        DOWN_LEFT = 4,
        DOWN_RIGHT = 5
    };
    static constexpr std::array<std::string_view, 2> kTypeNames = {"ENDLESS", "CAREER"};
    static constexpr std::array<std::string_view, 6> kLocationNames = {
        "LEFT", "RIGHT", "UP_LEFT", "UP_RIGHT", "DOWN_LEFT", "DOWN_RIGHT"};

    eCheckpointType Type = ENDLESS;
    // Which exit of its piece it is; from the placement record.
    eLocation Location = LEFT;
    ISoundPlayer::eTerrainSound TerrainSound = ISoundPlayer::SIDEWALK;
    ISoundPlayer::eAmbienceSound AmbienceSound = ISoundPlayer::STREETS;
    // Played when a crossing counts; none: nothing.
    engine::Ref<engine::ParticleSystem> Particles;
    // Local height in its piece, taken at Initialize; neighbours join at it (world units).
    float OffsetY = 0.0f;
    CGame* game = nullptr;
    // The piece it belongs to; none in career levels.
    engine::Ref<CEndlessPiece> endlessPiece;
    // The skater's horizontal direction on entering the volume and at the
    // counted exit (-1 left, 1 right, 0 none yet).
    int SkaterEnterDirection = 0;
    int SkaterExitDirection = 0;
    engine::Ref<engine::Transform> xForm;

    // Set up by the piece or level that spawned it. In a career run an
    // endless checkpoint hides its "static" child (its container's dressing).
    void Initialize(CGame* game, CEndlessPiece* endlessPiece, eLocation location,
                    ISoundPlayer::eTerrainSound terrainSound,
                    ISoundPlayer::eAmbienceSound ambienceSound);
    // The board entering (true) or leaving (false) the volume.
    void HitCheckpoint(bool entering);

    // The checkpoint of an object made from a checkpoint record; none, with
    // a log line naming the resource and its owner, when it carries none.
    static CCheckpoint* OfSpawned(engine::SceneObject& spawned, const std::string& path,
                                  const std::string& ownerName);
    // Makes the object of a checkpoint record under `parent`, placed by the
    // record (a record without a scale gets 1, written back) and kept in
    // `spawned`, and returns its checkpoint, not yet initialised; none, with a
    // log line naming the resource and `ownerName`, when it cannot.
    static CCheckpoint* Spawn(engine::World& world, CStaticObject& record,
                              engine::SceneObject& parent, const std::string& ownerName,
                              std::vector<engine::Ref<engine::SceneObject>>& spawned);

private:
    bool counts(const CGame& game, int direction) const;
    void firstCrossing(CGame& game);
    void playParticles(const CGame& game);
    void crossCareer(CGame& game);
    void crossEndless(CGame& game);
};

}  // namespace zandrel
