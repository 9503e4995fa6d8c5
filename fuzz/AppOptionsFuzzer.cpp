// Any command line (arguments split at NUL bytes) through the options
// parser: it either refuses with a message or gives options a run can keep.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\0') {
            args.emplace_back();
        } else {
            args.back().push_back(static_cast<char>(data[i]));
        }
    }
    std::string error;
    const auto options = zandrel::AppOptions::Parse(args, error);
    if (!options) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (options->seconds && !std::isfinite(*options->seconds)) __builtin_trap();
    if (options->width < 64 || options->height < 64) __builtin_trap();
    return 0;
}
