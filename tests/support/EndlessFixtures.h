#pragma once

#include <string>
#include <vector>

namespace zandrel::testing {

// Small endless pieces of known widths and exits, written as templates into a
// folder a world searches for resources (Resources::AddRoot, or the game's
// --assets): "Prefabs/Endless/<name>" for pieces, with the checkpoint they
// spawn. They stand in for the level kit's pieces in tests and benchmarks.
class EndlessFixtures {
public:
    // One exit of a fixture piece: its location and local position.
    struct Exit {
        std::string location;  // LEFT, RIGHT, UP_LEFT ... DOWN_RIGHT
        float x = 0.0f;
        float y = 0.0f;
    };
    struct Piece {
        std::string name;
        std::string layer = "STREETS";
        float width = 40.0f;  // world units
        // LEFT at (0, 0) and RIGHT at (width, rightY) unless given.
        std::vector<Exit> exits;
        float rightY = 0.0f;
        bool checkpoints = true;  // false: no checkpoint records at all
        // A tier trigger near the right end, of this division (-1: none).
        int tierDivision = -1;
        // Standing pedestrian markers of kind 0 (people) and 1 (birds).
        std::vector<int> pedestrianNodes;
        // Special-pickup spots: the game's slot placed by the root's items container.
        int specialPickupSpots = 0;
        // Layer containers above and below, each with one prop, on a layer piece.
        bool layerContainers = false;
        // The piece's solids and volumes as a park description (one feature a
        // line, tools/ParkGenerator.h) in place of the flat floor.
        std::string park;
    };

    explicit EndlessFixtures(std::string dir);
    const std::string& dir() const { return dir_; }

    // The template text of a piece.
    static std::string Text(const Piece& piece);
    // Writes the piece (and the checkpoint template it spawns); false on a write failure.
    bool Write(const Piece& piece) const;
    // Writes text as the piece `name`, as a broken resource would be.
    bool WriteRaw(const std::string& name, const std::string& text) const;
    // A flat piece of `width` for every catalogue name, the tier-closing ones
    // with their tier trigger; returns how many it wrote.
    int WriteCatalog(float width = 40.0f) const;

private:
    bool writeCheckpoint() const;
    std::string dir_;
    mutable bool checkpointWritten_ = false;
};

}  // namespace zandrel::testing
