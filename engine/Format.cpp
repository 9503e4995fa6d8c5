/*
 * Writes numbers as text for the player. FormatCount and Distance both go through Thousands, so
 * its rounding and grouping show in both.
 */
#include "engine/Format.h"

#include <fmt/format.h>

#include <cmath>

namespace engine::format {

std::string Thousands(double value) {
    const bool negative = value < 0;
    // Rounds the magnitude, so -2.5 becomes 3 and then "-03"; the sign returns at the end.
    const double rounded = std::floor(std::fabs(value) + 0.5);
    std::string digits = fmt::format("{:.0f}", rounded);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(digits[i]);
        // In "1234" three digits are left after the 1, so the comma goes there.
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    if (negative && rounded != 0) out.insert(out.begin(), '-');
    return out;
}

std::string FormatCount(std::int64_t value) {
    if (value < 10) return std::to_string(value);
    return Thousands(static_cast<double>(value));
}

std::string Distance(double metres) {
    return Thousands(metres) + " m";
}

std::string MinutesSeconds(double seconds) {
    // The negated test also catches NaN, which must not reach the integer cast.
    if (!(seconds > 0)) seconds = 0;
    const auto total = static_cast<std::int64_t>(std::floor(seconds));
    return fmt::format("{}:{:02}", total / 60, total % 60);
}

std::string TwoDigits(std::int64_t value) {
    return fmt::format("{:02}", value);
}

}  // namespace engine::format
