#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::tools {

// A piece's line, read from its text: the steps the rider takes along the
// piece, in order. The grammar is written down in tools/ride/Rider.h.
class RideLine {
public:
    enum class Kind { Ollie, Trick, Grind, Manual, Grab, Transfer, Charge };
    // One step; x in metres from the piece's left join.
    struct Step {
        Kind kind = Kind::Ollie;
        int slot = -1;  // trick slot, north 0 then clockwise; -1 for an ollie, a transfer, a charge
        float from = 0.0f;  // where it starts
        float to = 0.0f;    // where it ends (equal to `from` for ollie and trick)
        std::string text;   // the word it was read from, for failure lines
    };

    // Slot names in slot order: north, then clockwise.
    static constexpr std::array<std::string_view, 8> kSlotNames = {"N", "NE", "E", "SE",
                                                                   "S", "SW", "W", "NW"};

    std::vector<Step> steps;

    // The line of `text`; none with `error` naming the first bad word.
    static std::optional<RideLine> Parse(std::string_view text, std::string& error);
    // The slot of a direction name ("NE"), -1 for none.
    static int Slot(std::string_view name);
};

}  // namespace zandrel::tools
