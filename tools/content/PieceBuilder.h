#pragma once

#include <string>
#include <vector>

#include "tools/content/MeshStore.h"
#include "tools/content/PieceTable.h"

// One row of the piece table to the template of its endless piece
// ("Prefabs/Endless/<name>"): the CEndlessPiece root with its layer, width
// and checkpoint records; its ground and features as colliders on physics
// layer 9 and tagged trigger volumes; its looks as meshes merged by texture
// (put in `meshes`) under a StaticBatch; its containers with the layer's
// scenery, the special-pickup spots, coins and props; its "peds" markers; the
// tier trigger on tier transitions and the layer surface and both layer
// containers on layer pieces.
namespace zandrel::content {

struct BuiltPiece {
    std::string text;
    std::vector<std::string> problems;
    std::size_t objects = 0;
};

struct PieceOptions {
    // The shop scenery's ground, its looks, scenery and failsafes only, no
    // piece component and no checkpoints (the shop's own object has those).
    bool sceneryOnly = false;
    // Scenery made with the shop at start-up: no random picks (each would
    // shift the run's random draws after it) and no pickups or their slots.
    bool fixedScenery = false;
    // Metres of a face at the left join that turns the board back; 0: none.
    float endWallHeight = 0.0f;
};

BuiltPiece BuildPiece(const PieceRow& row, MeshStore& meshes, const PieceOptions& options = {});

}  // namespace zandrel::content
