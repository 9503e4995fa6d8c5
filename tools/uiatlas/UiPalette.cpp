/*
 * Reads the palette text line by line into a map from name to colour, reports each bad line and
 * carries on so that one pass lists them all, then answers lookups with pointers into that map.
 */
#include "tools/uiatlas/UiPalette.h"

#include <cctype>
#include <sstream>

#include <fmt/format.h>

namespace zandrel::uiatlas {

namespace {

bool IsHex(std::string_view s) {
    for (const char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

UiPalette UiPalette::Parse(std::string_view text, std::vector<std::string>& problems) {
    UiPalette palette;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string name, value;
        if (!(words >> name) || name[0] == '#') continue;
        words >> value;
        if (value.size() != 9 || value[0] != '#' || !IsHex(value.substr(1))) {
            problems.push_back(
                fmt::format("Palette.txt:{}: '{}' wants a colour #RRGGBBAA", number, name));
            continue;
        }
        Colour c;
        c.hex = value.substr(0, 7);
        // The last two digits are the alpha: "#FF000080" gives 0x80, which is 128, so 128 / 255 or
        // about 0.502.
        c.alpha = static_cast<float>(std::stoi(value.substr(7, 2), nullptr, 16)) / 255.0f;
        // emplace leaves an existing entry alone, so for a name given twice the first colour stays
        // and the second is dropped with a report.
        if (!palette.colours_.emplace(name, c).second)
            problems.push_back(fmt::format("Palette.txt:{}: '{}' named twice", number, name));
    }
    return palette;
}

const UiPalette::Colour* UiPalette::Find(std::string_view name) const {
    auto it = colours_.find(name);
    return it == colours_.end() ? nullptr : &it->second;
}

}  // namespace zandrel::uiatlas
