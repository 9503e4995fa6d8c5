#pragma once

#include <cstdint>
#include <string>

namespace engine::format {

// "{0:0,0}": thousands separated by commas, at least two digits, rounded
// half away from zero ("05" for 5, "1,234" for 1234).
std::string Thousands(double value);
// The one rule for counts shown to the player: below 10 plain, else "{0:0,0}".
std::string FormatCount(std::int64_t value);
// "{0:0,0} m".
std::string Distance(double metres);
// Minutes and two-digit seconds, "m:ss" (seconds rounded down, never negative).
std::string MinutesSeconds(double seconds);
// "{0:00}": at least two digits.
std::string TwoDigits(std::int64_t value);

}  // namespace engine::format

namespace engine {
using format::FormatCount;
}
