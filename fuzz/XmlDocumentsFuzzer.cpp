// Input: one mode byte, then the payload. Even modes read the payload as a
// whole document; odd modes encrypt it and wrap it in the stored form first,
// so the inner XML and its re-parse are reached too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/CXmlCodec.h"
#include "engine/Log.h"

namespace {
constexpr std::string_view kKey = "fuzzing-key-of-32-characters-ok!";

// Visits every node and attribute, as the readers do.
struct Walker : pugi::xml_tree_walker {
    std::size_t seen = 0;
    bool for_each(pugi::xml_node& node) override {
        seen += std::string_view(node.name()).size() + std::string_view(node.value()).size();
        for (const pugi::xml_attribute& a : node.attributes())
            seen += std::string_view(a.value()).size();
        return true;
    }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view payload(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string document(payload);
    if (data[0] & 1) {
        const auto cipher = zandrel::CXmlCodec::Encrypt(payload, kKey);
        if (!cipher) __builtin_trap();
        document = "<doc>" + *cipher + "</doc>";
    }
    const auto doc = zandrel::CXmlCodec::Read(document, kKey, "Managers/Fuzz");
    Walker walker;
    doc->traverse(walker);
    std::string error;
    (void)zandrel::CXmlCodec::Store(payload, kKey, error);
    return 0;
}
