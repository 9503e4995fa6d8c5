// Any bytes as a career document: read as the game reads it (plain or
// stored), every city, spot, shot, goal and reward. Whatever the input,
// reading ends with cities and faults, and never more spots than elements.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CXmlCodec.h"
#include "engine/Log.h"
#include "progression/career/CCareerDocument.h"
#include "progression/goals/CGoalDocument.h"

namespace {
constexpr std::string_view kKey = "fuzzing-key-of-32-characters-ok!";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = zandrel::CXmlCodec::Read(bytes, kKey, "Managers/Career");
    zandrel::CCareerDocument::Faults faults;
    auto makeGoal = [&faults](const pugi::xml_node& e) {
        return zandrel::CGoalDocument::ReadCareerGoal(e, faults);
    };
    const auto career = zandrel::CCareerDocument::Read(*doc, makeGoal, faults);
    std::size_t spots = 0;
    for (const auto& city : career.cities)
        spots += city.spots.size();
    if (spots > size) __builtin_trap();  // every spot is an element of the input
    return 0;
}
