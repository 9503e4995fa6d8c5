#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/content/LevelBuilder.h"
#include "tools/content/PieceTable.h"

namespace engine {
class SceneObject;
}

namespace zandrel {
class CEndlessPiece;
}

namespace zandrel::tools {

class RideWorld;

// The authoring contract of the content, checked on what the game's own
// loaders make of it: every endless piece of the catalogue and every shared
// template. Each problem is one line naming the piece or template.
class ContentLint {
public:
    explicit ContentLint(RideWorld& world) : world_(world) {}

    // Loads each catalogue piece as a stream would and checks it; `rows`, when
    // given, are the table's rows, whose lines are checked against the piece.
    void LintPieces(const std::vector<content::PieceRow>& rows);
    // Makes every template under Prefabs/ but the endless pieces.
    void LintShared();
    // Loads the level of every spot of the career as a run would and checks
    // it against its row of the level table and its spot: the checkpoints
    // the row gives, a finish exactly on a finish-line spot, the three career
    // pickups of a spot whose goals ask for them, nothing logged.
    void LintLevels(const std::vector<content::LevelRow>& rows);
    int levels() const { return levels_; }
    // A line for a boot or catalogue that went wrong before any piece.
    void Problem(std::string what) { problems_.push_back(std::move(what)); }

    const std::vector<std::string>& problems() const { return problems_; }
    int pieces() const { return pieces_; }
    int templates() const { return templates_; }

private:
    void lintPiece(const std::string& name, const std::set<int>& types,
                   const content::PieceRow* row);
    void lintExits(const std::string& name, const CEndlessPiece& piece);
    void lintPairs(const std::string& name, const CEndlessPiece& piece);
    // The piece's tags, each checked.
    std::set<std::string> lintTags(const std::string& name, const CEndlessPiece& piece);
    void lintMarkers(const std::string& name, const CEndlessPiece& piece,
                     const std::set<std::string>& tags);
    // `types`: the pools the catalogue draws the piece from.
    void lintCatalogue(const std::string& name, const CEndlessPiece& piece,
                       const std::set<int>& types);
    void lintLine(const std::string& name, const CEndlessPiece& piece,
                  const content::PieceRow& row);
    // A "ground" face turned sideways that a board could meet, which it takes for a wall:
    // found by level rays along the riding lane over everything `root` holds, save
    // at `joins` (the x of a piece's or level's two ends).
    void lintSidewaysGround(const std::string& name, const engine::SceneObject& root,
                            std::optional<std::pair<float, float>> joins = std::nullopt);
    void problem(const std::string& name, const std::string& what);

    RideWorld& world_;
    std::vector<std::string> problems_;
    int pieces_ = 0;
    int templates_ = 0;
    int levels_ = 0;
};

}  // namespace zandrel::tools
