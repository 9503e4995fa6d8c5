#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/meshkit/KitPalette.h"
#include "tools/ride/RideLine.h"

// The endless piece description table (assets/Endless/Pieces.txt): one row
// per catalog name, columns separated by "|":
//
//   NAME LAYER WIDTH RISE EXITS | FEATURES | LINE
//
// LAYER is STREETS, SUBWAYS or ROOFTOPS; WIDTH the metres from the left join
// to the right one; RISE the right exit's height over the left one's; EXITS
// "-", or "up:H" / "down:H" for a layer piece whose second pair of exits
// lies H metres above or below its left join. FEATURES are "kind@X:args"
// along x in order (the table's header lists the kinds); LINE is what the
// ride check does along the piece ridden rightwards, in the grammar of
// tools/ride/Rider.h; an empty line just rolls.
namespace zandrel::content {

struct Feature {
    std::string kind;
    float x = 0.0f;
    std::vector<std::string> args;
    // The numeric argument i, or `fallback` when it was left out.
    float Number(std::size_t i, float fallback) const;
    std::string Word(std::size_t i, const std::string& fallback) const;
};

struct PieceRow {
    std::string name;
    meshkit::Layer layer = meshkit::Layer::Streets;
    float width = 0.0f;
    float rise = 0.0f;
    int layerExits = 0;  // 1: exits above, -1: exits below, 0: none
    float layerHeight = 0.0f;
    std::vector<Feature> features;
    std::string line;
    tools::RideLine ride;  // the line read
    int sourceLine = 0;
};

struct PieceTable {
    std::vector<PieceRow> rows;
    std::vector<std::string> problems;  // "<source>:<line>: ..."
    const PieceRow* Find(std::string_view name) const;
};

// What a feature kind takes after its x: the least and most arguments and
// which of them are numbers.
struct FeatureKind {
    const char* name;
    std::size_t minArgs;
    std::size_t maxArgs;
    unsigned numeric;  // bit i: argument i is a number
    const char* meaning;
};
const std::vector<FeatureKind>& FeatureKinds();
const FeatureKind* FindFeatureKind(std::string_view name);

// Rows that fail to parse are reported and left out.
PieceTable ParsePieceTable(std::string_view text, const std::string& source);

std::string_view LayerWord(meshkit::Layer layer);

// The tables' words: a finite number (a leading "+" allowed), the
// whitespace-separated words of a text, and its parts between separators.
bool ParseNumber(std::string_view text, float& out);
std::vector<std::string> Words(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace zandrel::content
