#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "core/CResourceManager.h"
#include "engine/Files.h"
#include "support/TestWorld.h"
#include "world/endless/DEndless.h"

namespace {

using zandrel::CResourceManager;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

constexpr int SPACE = 0, CLOUDS = 1, ROOFTOPS = 2, STREETS = 3, SUBWAYS = 4, MINES = 5;

TEST(EndlessCatalog, PieceNameGrammar) {
    const CResourceManager tool;
    const CResourceManager::NameSet purchased = {"endless_Streets_T2_7_Locked"};
    struct Case {
        const char* name;
        bool taken;
        int layer, tier;
        CResourceManager::ePieceType type;
        bool locked;
    };
    using T = CResourceManager;
    const std::vector<Case> cases = {
        {"endless_Rooftops_T2-3_120x-7KickerAcid", true, ROOFTOPS, 1, T::TIER_TRANSITION, false},
        {"endless_Rooftops_T3LU_150", true, ROOFTOPS, 2, T::LAYER_UP, false},
        {"endless_Subways_T1LD_3", true, SUBWAYS, 0, T::LAYER_DOWN, false},
        {"endless_Streets_T0_40Skateshop", true, STREETS, 0, T::SKATESHOP, false},
        {"endless_Streets_T0_41_Locked", true, STREETS, 0, T::SKATESHOP, false},
        {"endless_Rooftops_T3_3-1_Locked", true, ROOFTOPS, 2, T::NORMAL, true},
        {"endless_Rooftops_T2LU_9_Locked", true, ROOFTOPS, 1, T::LAYER_UP, true},
        {"endless_Streets_T2_7_Locked", true, STREETS, 1, T::NORMAL, false},
        {"endless_Space_T1_2", true, SPACE, 0, T::NORMAL, false},
        {"endless_Mines_T1_1", true, MINES, 0, T::NORMAL, false},
        {"endless_Clouds_Streets_T1_1", true, CLOUDS, 0, T::NORMAL, false},
        {"endless_Streets_T1_T3_x", true, STREETS, 2, T::NORMAL, false},
        {"endless_Streets_T4_1", false, 0, 0, T::NORMAL, false},
        {"endless_Streets_T2-4_1", false, 0, 0, T::NORMAL, false},
        {"endless_Streets_Ramp", false, 0, 0, T::NORMAL, false},
        {"endless_Beach_T1_1", false, 0, 0, T::NORMAL, false},
        {"Endless_Streets_T1_1", false, 0, 0, T::NORMAL, false},
        {"piece_Streets_T1_1", false, 0, 0, T::NORMAL, false},
    };
    for (const Case& c : cases) {
        const auto piece = tool.ClassifyPiece(c.name, purchased);
        ASSERT_EQ(piece.has_value(), c.taken) << c.name;
        if (!piece) continue;
        EXPECT_EQ(piece->layer, c.layer) << c.name;
        EXPECT_EQ(piece->tier, c.tier) << c.name;
        EXPECT_EQ(piece->type, c.type) << c.name;
        EXPECT_EQ(piece->locked, c.locked) << c.name;
    }
}

TEST(EndlessCatalog, RowsAreGroupedByLayerTierAndType) {
    const CResourceManager tool;
    const std::string text = tool.BuildCatalog(
        {"endless_Space_T1_b", "endless_Space_T0_shop", "endless_Space_T1_a_Locked", "ignored",
         "endless_Space_T2-3_x", "endless_Space_T1_c_Locked"},
        {"endless_Space_T1_c_Locked"});
    const std::string add =
        "\t\t\tadd(CEndlessManager::eLayer::SPACE, CEndlessManager::ePieceTier::";
    const std::string expectedSpace =
        "\t{\n"
        "\n\t\t//LAYER: SPACE\n"
        "\n\t\t//TIER: TIER_01\n"
        "\t\t\t//TYPE: locked (always NORMAL)\n" +
        add +
        "TIER_01, CEndlessManager::ePieceType::NORMAL, true, \"endless_Space_T1_a_Locked\");\n" +
        "\t\t\t//TYPE: SKATESHOP\n" + add +
        "TIER_01, CEndlessManager::ePieceType::SKATESHOP, false, \"endless_Space_T0_shop\");\n" +
        "\t\t\t//TYPE: NORMAL\n" + add +
        "TIER_01, CEndlessManager::ePieceType::NORMAL, false, \"endless_Space_T1_b\");\n" + add +
        "TIER_01, CEndlessManager::ePieceType::NORMAL, false, \"endless_Space_T1_c_Locked\");\n" +
        "\t\t\t//TYPE: LAYER_UP\n\t\t\t//TYPE: LAYER_DOWN\n\t\t\t//TYPE: TIER_TRANSITION\n"
        "\n\t\t//TIER: TIER_02\n"
        "\t\t\t//TYPE: locked (always NORMAL)\n"
        "\t\t\t//TYPE: NORMAL\n\t\t\t//TYPE: LAYER_UP\n\t\t\t//TYPE: LAYER_DOWN\n\t\t\t//TYPE: "
        "TIER_TRANSITION\n" +
        add +
        "TIER_02, CEndlessManager::ePieceType::TIER_TRANSITION, false, "
        "\"endless_Space_T2-3_x\");\n" +
        "\n\t\t//TIER: TIER_03\n";
    EXPECT_EQ(text.substr(0, expectedSpace.size()), expectedSpace);
    EXPECT_NE(text.find("\n\t\t//LAYER: MINES\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 3), "\n\t}");
    EXPECT_EQ(text.find("ignored"), std::string::npos);
}

TEST(EndlessCatalog, ParseEndlessWritesTheCatalogOfThePieceTemplates) {
    TempDir assets;
    engine::files::CreateDirectories(assets.File("Prefabs/Endless/Streets"));
    engine::files::WriteAll(assets.File("Prefabs/Endless/Streets/endless_Streets_T1_2.tpl"), "");
    engine::files::WriteAll(assets.File("Prefabs/Endless/endless_Streets_T1_1_Locked.tpl"), "");
    engine::files::WriteAll(assets.File("Prefabs/Endless/notes.txt"), "");
    TestWorld::Setup setup;
    setup.assetsDir = assets.path();
    setup.generatedAssetsDir.clear();  // the build's own pieces are not this test's
    TestWorld w(setup);
    const std::string out = w->DataPath(CResourceManager::kOutputName);
    ASSERT_TRUE(CResourceManager().ParseEndless(w->resources(), out));
    const std::string text = engine::files::ReadAll(out).value();
    EXPECT_EQ(text, CResourceManager().BuildCatalog(
                        {"endless_Streets_T1_1_Locked", "endless_Streets_T1_2"}));
    EXPECT_NE(text.find("true, \"endless_Streets_T1_1_Locked\""), std::string::npos);

    TestWorld::Setup nothing;
    nothing.generatedAssetsDir.clear();
    TestWorld empty(nothing);
    engine::LogCapture logs;
    const std::string none = empty->DataPath("none.log");
    EXPECT_FALSE(CResourceManager().ParseEndless(empty->resources(), none));
    EXPECT_TRUE(logs.Contains("# # # CResourceManager loaded nothing from Prefabs/Endless"));
    EXPECT_FALSE(engine::files::Exists(none));
}

// The catalogue tool run over the build's generated pieces gives back the
// game's catalogue: every row, each in its layer, tier, pool and lock. Within
// a pool the tool lists names in folder order, the catalogue in its own.
TEST(EndlessCatalog, TheBuildsPiecesGiveBackTheCatalogue) {
    using Row = std::tuple<std::string, std::string, std::string, bool, std::string>;
    TestWorld w;
    const std::string out = w->DataPath(CResourceManager::kOutputName);
    ASSERT_TRUE(CResourceManager().ParseEndless(w->resources(), out));
    std::multiset<Row> fromPieces;
    std::istringstream lines(engine::files::ReadAll(out).value());
    const std::regex call(
        R"re(add\(CEndlessManager::eLayer::(\w+), CEndlessManager::ePieceTier::(\w+), )re"
        R"re(CEndlessManager::ePieceType::(\w+), (true|false), "([^"]+)"\);)re");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, call))
            fromPieces.insert({m[1], m[2], m[3], m[4] == "true", m[5]});
    }

    zandrel::DEndless catalogue;
    catalogue.endlessPieces();
    std::multiset<Row> inGame;
    for (std::size_t layer = 0; layer < catalogue.PiecePrefabLayers.size(); ++layer) {
        const auto& tiers = catalogue.PiecePrefabLayers[layer].Tiers;
        for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
            const std::string layerName = CResourceManager::kLayerNames[layer];
            const std::string tierName = CResourceManager::TierName(static_cast<int>(tier));
            for (const std::string& name : tiers[tier].LockedPieces)
                inGame.insert({layerName, tierName, "NORMAL", true, name});
            for (std::size_t type = 0; type < tiers[tier].Types.size(); ++type) {
                for (const std::string& name : tiers[tier].Types[type])
                    inGame.insert(
                        {layerName, tierName, CResourceManager::kTypeNames[type], false, name});
            }
        }
    }
    EXPECT_EQ(inGame.size(), static_cast<std::size_t>(zandrel::DEndless::kCatalogRows));
    std::vector<Row> missing, extra;
    std::set_difference(inGame.begin(), inGame.end(), fromPieces.begin(), fromPieces.end(),
                        std::back_inserter(missing));
    std::set_difference(fromPieces.begin(), fromPieces.end(), inGame.begin(), inGame.end(),
                        std::back_inserter(extra));
    for (const Row& r : missing)
        ADD_FAILURE() << "the pieces give no row for " << std::get<4>(r);
    for (const Row& r : extra)
        ADD_FAILURE() << "the pieces give a row the catalogue lacks: " << std::get<4>(r) << " as "
                      << std::get<2>(r) << " in " << std::get<1>(r);
}

}  // namespace
