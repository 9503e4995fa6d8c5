#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel::uiatlas {

// The UI's named colours (assets/UI/Palette.txt): one "name #RRGGBBAA" a
// line, '#' starting a comment elsewhere.
class UiPalette {
public:
    struct Colour {
        std::string hex;  // "#RRGGBB"
        float alpha = 1.0f;
    };

    // Problems (a bad line, a name twice) go to `problems`, one a line.
    static UiPalette Parse(std::string_view text, std::vector<std::string>& problems);

    // None for a name the palette lacks.
    const Colour* Find(std::string_view name) const;
    std::size_t size() const { return colours_.size(); }

private:
    std::map<std::string, Colour, std::less<>> colours_;
};

}  // namespace zandrel::uiatlas
