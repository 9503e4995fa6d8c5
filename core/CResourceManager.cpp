/*
 * Turns the template names in the endless piece folder into a text of C++ add calls, grouped by
 * layer, tier and type. ParseEndless lists the templates and strips their folders, BuildCatalog
 * sorts the names ClassifyPiece accepts into a table and prints it, and the result goes to the
 * output path. The names alone decide where a piece lands, so renaming a template can move it or
 * drop it from the catalog.
 */
#include "core/CResourceManager.h"

#include <fmt/format.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace zandrel {

namespace {

// The position here becomes the layer index that also picks from kLayerNames, so both must keep
// the same order.
constexpr const char* kLayerWords[CResourceManager::kLayerCount] = {
    "_Space_", "_Clouds_", "_Rooftops_", "_Streets_", "_Subways_", "_Mines_"};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

struct CatalogTier {
    std::vector<std::string> locked;
    std::vector<std::string> types[CResourceManager::kTypeCount];
};

}  // namespace

// Tiers count from zero in code but from one in names: tier 0 gives TIER_01.
std::string CResourceManager::TierName(int tier) {
    return fmt::format("TIER_{:02}", tier + 1);
}

std::optional<CResourceManager::CPieceName> CResourceManager::ClassifyPiece(
    std::string_view name, const NameSet& purchased) const {
    if (!Contains(name, "endless_")) return std::nullopt;
    CPieceName piece;
    int layer = 0;
    while (layer < kLayerCount && !Contains(name, kLayerWords[layer]))
        ++layer;
    if (layer == kLayerCount) return std::nullopt;
    piece.layer = layer;

    // Shop pieces share tier 0 with the _T1 pieces and return before the lock test.
    if (Contains(name, "_T0")) {
        piece.tier = 0;
        piece.type = SKATESHOP;
        return piece;
    }
    std::optional<int> tier;
    for (int i = 1; i <= currentMaxTier; ++i) {
        const std::string t = fmt::format("_T{}", i);
        // The closing underscore keeps _T1 from matching _T10_. With currentMaxTier at least 2,
        // endless_Streets_T2LU_A gets layer 3, tier 1 and LAYER_UP, while _T2-3_ would make it a
        // TIER_TRANSITION of tier 1.
        if (Contains(name, t + "_")) {
            piece.type = NORMAL;
        } else if (Contains(name, t + "LU_")) {
            piece.type = LAYER_UP;
        } else if (Contains(name, t + "LD_")) {
            piece.type = LAYER_DOWN;
        } else if (Contains(name, fmt::format("{}-{}_", t, i + 1))) {
            piece.type = TIER_TRANSITION;
        } else {
            continue;
        }
        // The loop runs on after a match, so a name with several tier marks takes the highest.
        tier = i - 1;
    }
    if (!tier || *tier >= kMaxTiers) return std::nullopt;
    piece.tier = *tier;
    // A purchased name loses its lock and is listed under its own type.
    piece.locked = Contains(name, "_Locked") && purchased.find(name) == purchased.end();
    return piece;
}

std::string CResourceManager::BuildCatalog(const std::vector<std::string>& names,
                                           const NameSet& purchased) const {
    CatalogTier catalog[kLayerCount][kMaxTiers];
    for (const std::string& name : names) {
        const auto piece = ClassifyPiece(name, purchased);
        if (!piece) continue;
        CatalogTier& tier = catalog[piece->layer][piece->tier];
        (piece->locked ? tier.locked : tier.types[piece->type]).push_back(name);
    }

    auto line = [](int layer, int tier, int type, bool locked, const std::string& name) {
        return fmt::format(
            "\t\t\tadd(CEndlessManager::eLayer::{}, CEndlessManager::ePieceTier::{}, "
            "CEndlessManager::ePieceType::{}, {}, {});\n",
            kLayerNames[layer], TierName(tier), kTypeNames[type], locked ? "true" : "false",
            Quoted(name));
    };
    std::string out = "\t{\n";
    for (int layer = 0; layer < kLayerCount; ++layer) {
        out += fmt::format("\n\t\t//LAYER: {}\n", kLayerNames[layer]);
        for (int tier = 0; tier < kMaxTiers; ++tier) {
            const CatalogTier& pieces = catalog[layer][tier];
            out += fmt::format("\n\t\t//TIER: {}\n", TierName(tier));
            // Locked pieces are printed as NORMAL whatever type their name gave.
            out += "\t\t\t//TYPE: locked (always NORMAL)\n";
            for (const std::string& name : pieces.locked)
                out += line(layer, tier, NORMAL, true, name);
            for (int type = 0; type < kTypeCount; ++type) {
                // ClassifyPiece gives SKATESHOP to tier 0 alone, so higher tiers would just print
                // an empty heading.
                if (tier > 0 && type == SKATESHOP) continue;
                out += fmt::format("\t\t\t//TYPE: {}\n", kTypeNames[type]);
                for (const std::string& name : pieces.types[type])
                    out += line(layer, tier, type, false, name);
            }
        }
    }
    return out + "\n\t}";
}

bool CResourceManager::ParseEndless(const engine::Resources& resources,
                                    const std::string& outputPath) const {
    std::vector<std::string> names;
    for (const std::string& path : resources.ListTemplates(kPieceFolder)) {
        // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
        names.push_back(path.substr(path.find_last_of('/') + 1));
    }
    // Returning before the write leaves an earlier catalog untouched when no templates are listed.
    if (names.empty()) {
        engine::Log::Errorf("# # # CResourceManager loaded nothing from {}", kPieceFolder);
        return false;
    }
    if (!engine::files::WriteAtomic(outputPath, BuildCatalog(names))) {
        engine::Log::Errorf("# # # CResourceManager couldn't write {}", outputPath);
        return false;
    }
    engine::Log::Infof("Endless catalog of {} pieces written to {}", names.size(), outputPath);
    return true;
}

}  // namespace zandrel
