// A run of the game program that ends through the advert page and changes
// the settings, then a new launch on the same data folder.
#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"
#include "core/CSave.h"
#include "core/CSaveManager.h"
#include "economy/CMenuShop.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiToggle.h"
#include "screens/CMenuSettings.h"
#include "support/GameWorld.h"
#include "support/TestWorld.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;

TEST(PagesRun, ARunEndsThroughTheAdvertPageAndTheSettingsOutliveTheLaunch) {
    TempDir data;
    const std::string report = data.File("r.json");
    ASSERT_EQ(RunGame("--headless --endless --seed 5 --seconds 40 --script " ZANDREL_SOURCE_DIR
                      "/tests/app/scripts/pages.txt --report " +
                      report + " --data-dir " + data.path()),
              0);
    const auto doc = ReadReport(report);
    ASSERT_EQ(doc["bails"].size(), 1u) << doc.dump();
    // The settings were reached from the main menu: the run ended through its pages.
    EXPECT_EQ(doc["gameState"], "GAME_MENU") << "the run is over";
    // Every line of the script found its button.
    const auto log = engine::files::ReadAll(data.File("zandrel.log"));
    ASSERT_TRUE(log);
    EXPECT_EQ(log->find("pages.txt:"), std::string::npos) << *log;

    zandrel::testing::GameWorld::Setup again;
    again.world.dataDir = data.path();
    zandrel::testing::GameWorld g(again);
    ASSERT_TRUE(g.Boot());
    EXPECT_EQ(g->localization().CurrentLanguage(), "German");
    EXPECT_EQ(g.game().SaveManager->Save->Quality, 0);
    const zandrel::CMenuSettings& settings = *g.game().MenuManager->menuSettings;
    for (const auto& toggle : settings.LanguageToggles)
        EXPECT_EQ(toggle->isOn(), toggle->gameObject().name() == "Toggle_german");
    EXPECT_EQ(settings.QualityButtons[0]->color, g.game().MenuManager->menuShop->buttonSelected);
}

}  // namespace
