#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "support/TestWorld.h"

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

// Every press of the script in `data`'s run found its button and could press it.
inline void ExpectEveryPressTaken(const TempDir& data) {
    const std::string log = engine::files::ReadAll(data.File("zandrel.log")).value_or("");
    EXPECT_EQ(log.find("to press"), std::string::npos) << log;
    EXPECT_EQ(log.find("not pressable"), std::string::npos) << log;
}

// The pages' names in `pages` in this order, each a visit of its own, others
// between them allowed.
inline bool InOrder(const nlohmann::json& pages, const std::vector<std::string>& names) {
    auto at = pages.begin();
    for (const std::string& name : names) {
        at = std::find(at, pages.end(), name);
        if (at == pages.end()) return false;
        ++at;
    }
    return true;
}

}  // namespace zandrel::testing
