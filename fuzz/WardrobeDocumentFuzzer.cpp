// Any bytes as the wardrobe document (plain or stored) through the
// wardrobe's reader. Whatever the input, every part list numbers its items
// in order and the pedestrian lists point into their part's items.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/CXmlCodec.h"
#include "economy/CCasItem.h"
#include "economy/CCasManager.h"
#include "engine/Log.h"

namespace {
constexpr std::string_view kKey = "fuzzing-key-of-32-characters-ok!";
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using M = zandrel::CCasManager;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto doc = zandrel::CXmlCodec::Read(bytes, kKey, "Managers/CAS");
    M cas;
    cas.LoadItems(doc->document_element());
    std::size_t items = 0;
    for (int part = 0; part < M::MAX_CAS_PARTS; ++part) {
        const auto p = static_cast<M::eCasParts>(part);
        const M::ItemList& list = *cas.Items(p);
        items += list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->Index != static_cast<int>(i) || list[i]->part != p) __builtin_trap();
        }
        if (const std::vector<int>* ped = cas.PedestrianIndexes(p)) {
            for (const int index : *ped) {
                if (index < 0 || index >= static_cast<int>(list.size())) __builtin_trap();
            }
        }
    }
    if (items > size) __builtin_trap();  // every item is an element of the input
    if (cas.TotalPurchased() > cas.TotalPurchasable()) __builtin_trap();
    return 0;
}
