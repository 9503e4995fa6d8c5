#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/content/MeshStore.h"
#include "tools/content/PieceBuilder.h"
#include "tools/content/PieceTable.h"

// The career level table (assets/Career/Levels.txt): a piece row (the
// grammar of the piece table: its ground, features and the line the ride
// check follows) and a fourth column of what makes it a career level:
//
//   NAME LAYER WIDTH RISE EXITS | FEATURES | LINE | LEVEL
//
// LEVEL holds, in any order: cp@X (a segment checkpoint at X; the spawn at
// the start and the finish at the end come by themselves), session (no
// finish checkpoint), stoken@X:H (a career pickup H metres over the ground
// at X), and the training props the training HUD shows at its steps, loaded
// hidden: rail@X (a grind rail from X), ledge@X (a ledge) and ramps@X (a
// kicker offering a transfer). A row with layer exits (up:H or down:H) and
// its layerup or layerdown feature changes layer: its checkpoints past that
// feature stand on the other layer's level.
// Each row becomes "CareerLevels/<name>": the piece's ground, looks and
// volumes under a CLevel root with its checkpoint records, one pedestrian
// group per checkpoint segment, and its special-pickup spots.
namespace zandrel::content {

struct LevelRow {
    PieceRow piece;
    std::vector<float> checkpoints;  // segment checkpoints, x in order
    bool session = false;
    std::vector<std::pair<float, float>> stokens;  // x, height
    std::vector<float> ramps;                      // x
    std::vector<float> rails;                      // x
    std::vector<float> ledges;                     // x
};

struct LevelTable {
    std::vector<LevelRow> rows;
    std::vector<std::string> problems;
};

LevelTable ParseLevelTable(std::string_view text, const std::string& source);

// The checkpoint xs of a level in course order: spawn, segments, finish.
std::vector<float> LevelCheckpointXs(const LevelRow& row);

BuiltPiece BuildLevel(const LevelRow& row, MeshStore& meshes);

inline constexpr const char* kLevelFolder = "CareerLevels/";

}  // namespace zandrel::content
