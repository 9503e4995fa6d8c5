#pragma once

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files.h"

namespace zandrel::testing {

// Runs the built game program with `arguments`, its log silenced; the exit code as std::system
// gives it.
inline int RunGame(const std::string& arguments) {
    const std::string command =
        std::string(ZANDREL_BINARY_DIR) + "/app/zandrel " + arguments + " 2>/dev/null";
    return std::system(command.c_str());
}

// The JSON report a run wrote; empty when there is none.
inline nlohmann::json ReadReport(const std::string& path) {
    return nlohmann::json::parse(engine::files::ReadAll(path).value_or("{}"));
}

}  // namespace zandrel::testing
