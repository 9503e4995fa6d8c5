// Any bytes as a goal document: read as the game reads the endless document
// (plain or stored), every pool and template, and every element again as a
// career goal. Whatever the input, reading ends with pools and faults.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/CXmlCodec.h"
#include "engine/Log.h"
#include "progression/goals/CGoalDocument.h"

namespace {
constexpr std::string_view kKey = "fuzzing-key-of-32-characters-ok!";

struct CareerWalker : pugi::xml_tree_walker {
    zandrel::CGoalDocument::Faults faults;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_element)
            (void)zandrel::CGoalDocument::ReadCareerGoal(node, faults);
        return true;
    }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = zandrel::CXmlCodec::Read(bytes, kKey, "Managers/Endless");
    zandrel::CGoalDocument::Faults faults;
    const auto pools = zandrel::CGoalDocument::ReadEndlessPools(*doc, faults);
    std::size_t templates = 0;
    for (const auto& pool : pools)
        templates += pool.GoalTypes.size();
    if (templates > size) __builtin_trap();  // every template is an element of the input
    CareerWalker walker;
    doc->traverse(walker);
    return 0;
}
