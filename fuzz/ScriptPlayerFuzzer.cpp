// Any text as an input script: every line is read or skipped with a log
// line, and what is kept plays in time order at real, finite times.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/ScriptPlayer.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::ScriptPlayer script = engine::ScriptPlayer::FromText(text, "fuzz.txt");
    double last = 0;
    for (const auto& event : script.events()) {
        if (!std::isfinite(event.time) || event.time < last) __builtin_trap();
        last = event.time;
    }
    return 0;
}
