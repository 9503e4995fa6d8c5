#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandrel::tools {

// Turns a park description (one piece per line: kind, name, numbers) into
// template text: solids on layer 9 with a MeshCollider and a MeshRenderer
// each, volumes as trigger boxes on layer 0. Problems are returned as
// "<source>:<line>: ..." texts; bad lines are skipped.
struct ParkResult {
    std::string templateText;
    std::vector<std::string> problems;
};

ParkResult GeneratePark(std::string_view description, const std::string& source);

}  // namespace zandrel::tools
