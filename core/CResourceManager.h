#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace zandrel {

// Development tool: writes the endless catalog's rows, as C++ source lines
// to paste into the catalog, from the names of the piece templates under
// "Prefabs/Endless". Nothing in the game runs it.
class CResourceManager {
public:
    static constexpr const char* kPieceFolder = "Prefabs/Endless";
    static constexpr const char* kOutputName = "endlessGoals.log";
    static constexpr int kMaxTiers = 3;  // tiers per layer of the catalog
    // The catalog's layers and piece types, at CEndlessManager's values.
    static constexpr int kLayerCount = 6;
    static constexpr const char* kLayerNames[kLayerCount] = {"SPACE",   "CLOUDS",  "ROOFTOPS",
                                                             "STREETS", "SUBWAYS", "MINES"};
    static constexpr int kTypeCount = 5;
    static constexpr const char* kTypeNames[kTypeCount] = {"SKATESHOP", "NORMAL", "LAYER_UP",
                                                           "LAYER_DOWN", "TIER_TRANSITION"};
    enum ePieceType : int {
        SKATESHOP = 0,
        NORMAL = 1,
        LAYER_UP = 2,
        LAYER_DOWN = 3,
        TIER_TRANSITION = 4
    };

    struct CPieceName {
        int layer = 0;
        int tier = 0;  // 0 is TIER_01
        ePieceType type = NORMAL;
        bool locked = false;
    };
    using NameSet = std::set<std::string, std::less<>>;

    // Highest tier number the name grammar tries.
    int currentMaxTier = 3;

    // Where a piece name belongs; none for a name the grammar does not take.
    // A "_Locked" name among `purchased` counts as an ordinary piece.
    std::optional<CPieceName> ClassifyPiece(std::string_view name,
                                            const NameSet& purchased = {}) const;
    // The catalog text for these names, in their order.
    std::string BuildCatalog(const std::vector<std::string>& names,
                             const NameSet& purchased = {}) const;
    // Lists the piece templates and writes the catalog to `outputPath`. The
    // developer's own save is not read: its bought rewards must not turn
    // locked pieces into ordinary ones for every player.
    bool ParseEndless(const engine::Resources& resources, const std::string& outputPath) const;

    static std::string TierName(int tier);
};

}  // namespace zandrel
