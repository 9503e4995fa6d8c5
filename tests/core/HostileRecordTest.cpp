// Hostile save records on a whole game: each row's record is written to the
// data folder, the game boots on it to the front end and rides a few frames
// of an endless run, and what the player owns is then checked.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/CGame.h"
#include "core/CSave.h"
#include "core/CSaveFile.h"
#include "core/CSaveManager.h"
#include "economy/CInventoryManager.h"
#include "engine/Files.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "progression/rewards/CRewardManager.h"
#include "support/GameWorld.h"
#include "support/SaveFixtures.h"

namespace zandrel::testing {
namespace {

namespace files = engine::files;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using R = CRewardManager;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Lists full paths by the start of the file name, since the kept copies carry an ending that the
// tests leave open. The folder must exist, or the iterator throws.
std::vector<std::string> Named(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path().string());
    }
    return out;
}

// Gives the first matching line as a failure message, or an empty string if there is none.
std::string FirstWith(const engine::LogCapture& logs, std::string_view part) {
    for (const std::string& line : logs.Lines()) {
        if (line.find(part) != std::string::npos) return line;
    }
    return {};
}

// The check runs after the boot and the ride, on the live record and on the log captured since
// before the launch.
struct Row {
    const char* name;
    std::string json;  // the record in ini.qkv, as JSON
    std::function<void(GameWorld&, CSave&, const engine::LogCapture&)> check;
};

// One start of the game on a data folder that outlives it. A second Launch on the same folder
// therefore acts as the player's next start. Run() has to come first: file_ is null until then,
// and file() and Stored() both use it.
class Launch {
public:
    explicit Launch(const std::string& dataDir) : g_(SetupFor(dataDir)) {}

    GameWorld& world() { return g_; }
    CSave& save() { return *g_.game().SaveManager->Save; }
    const CSaveFile& file() const { return *file_; }

    // Writes the record, boots and rides; the seconds the boot took.
    double Run(const std::string* json) {
        // Built from the world's own data path and key setting, so what the test encrypts is what
        // the game can decrypt. It has to wait for g_, which supplies both.
        file_ =
            std::make_unique<CSaveFile>(g_->DataPath(CSaveManager::kSaveFileName),
                                        g_->settings().GetString(CSaveManager::kSaveKeySetting));
        // A null record leaves the folder as it is, for a first start with no save or for a launch
        // on what the last one left. A given record must be written before Boot(), which loads it.
        if (json) {
            EXPECT_TRUE(files::WriteAll(file_->path(), file_->Encrypt(*json).value()));
        }
        // The time covers the boot alone, not the ride, and a steady clock does not jump when the
        // system time is set.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(g_.Boot());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        CGame& game = g_.game();
        game.SetGameMode(CGame::MODE_ENDLESS);
        game.BeginRunNow({});
        // Ninety frames of riding bring out a bad count that loads quietly but would break play.
        // The run must still be in GAME_PLAY after them.
        g_.test().Frames(90);
        EXPECT_EQ(game.GameState(), CGame::GAME_PLAY);
        return seconds;
    }
    // The record the file now holds, as JSON.
    Json Stored() const {
        // A file that cannot be read or decrypted gives a null Json instead of an exception, so a
        // caller's contains() is simply false.
        const auto text = files::ReadAll(file_->path(), files::FileKind::Save);
        const auto json = text ? file_->Decrypt(*text) : std::nullopt;
        return json ? engine::jsontext::ParseOrdered(*json) : Json();
    }

private:
    // Static because it runs in the constructor's initialiser list, before any member exists.
    static GameWorld::Setup SetupFor(const std::string& dataDir) {
        GameWorld::Setup setup;
        setup.world.dataDir = dataDir;
        return setup;
    }
    GameWorld g_;
    std::unique_ptr<CSaveFile> file_;
};

TEST(HostileRecords, EachBootsRidesAndKeepsWhatThePlayerOwns) {
    // The largest stored tick count that can still have kFileTimeOffset added back without passing
    // kMaxTicks.
    const std::int64_t maxTicks = engine::DateTime::kMaxTicks - engine::DateTime::kFileTimeOffset;
    const std::vector<Row> rows = {
        {"every count at its largest", EveryCountAt(kMax, maxTicks),
         [](GameWorld& g, CSave& s, const engine::LogCapture& logs) {
             // The tokens a reveal did not take become crates, twenty at most.
             EXPECT_TRUE(logs.Contains("EndlessChecks was 2147483647; set to 100"));
             // Two steps show here: the load cuts the count to 100, and the tokens are then used
             // up, which leaves 0.
             EXPECT_EQ(s.EndlessChecks, 0);
             EXPECT_EQ(s.CratesEpic, kMax);
             EXPECT_EQ(s.AdCratesMax, CSave::kMaxAdCrates);
             CInventoryManager& inventory = *g.game().InventoryManager;
             // Each of these adds to a stock that is already full. A plain int addition would wrap
             // to a negative count, so the sums have to stop at kMax.
             inventory.AddCoins(1000);
             inventory.AddDrinks(5);
             inventory.AddGems(1);
             inventory.AddCratesOrPacks(R::CRATEPACK_EPIC, 3);
             inventory.AddGemPortion(1);
             EXPECT_EQ(s.Coins, kMax);
             EXPECT_EQ(s.EarnedCoins, kMax);
             EXPECT_EQ(s.Drinks, kMax);
             EXPECT_EQ(s.Gems, kMax);
             EXPECT_EQ(s.CratepacksEpic, kMax);
             // CratesEpic alone already reaches kMax, so the total must stop there too and not
             // overflow on the other kinds.
             EXPECT_EQ(inventory.GetTotalCrates(), kMax);
             EXPECT_GE(s.GemPortion, 0);
         }},
        {"every count at its smallest", EveryCountAt(kMin, -1),
         [](GameWorld&, CSave& s, const engine::LogCapture& logs) {
             // The checks ask for at least 0 and not for exactly 0, which leaves room for what the
             // boot and the ride may add.
             for (int CSave::*stock :
                  {&CSave::Coins, &CSave::Drinks, &CSave::Gems, &CSave::CratepacksEpic,
                   &CSave::CratepacksRare, &CSave::CratepacksCommon, &CSave::CratesEpic,
                   &CSave::AdCrates, &CSave::GemPortion, &CSave::CoinPalletPortion,
                   &CSave::DrinkPalletPortion, &CSave::EndlessChecks, &CSave::CareerChecks,
                   &CSave::SaveUps, &CSave::EarnedCoins, &CSave::BootTimes})
                 EXPECT_GE(s.*stock, 0);
             // The lowest value of this one is 1, not 0 as for the stocks above.
             EXPECT_EQ(s.AdCratesMax, 1);
             for (const char* line :
                  {"CratepacksRare was -2147483648; set to 0", "AdCrates was -2147483648; set to 0",
                   "DrinkPalletPortion was -2147483648; set to 0",
                   "EndlessChecks was -2147483648; set to 0",
                   "CareerChecks was -2147483648; set to 0", "SaveUps was -2147483648; set to 0"})
                 EXPECT_TRUE(logs.Contains(line)) << line;
         }},
        {"one object of 250,000 members", WideRecord(250000),
         [](GameWorld& g, CSave& s, const engine::LogCapture& logs) {
             EXPECT_TRUE(logs.Contains("an object in it has more than 10000 members"));
             EXPECT_EQ(Named(g.test().dataDir(), "ini.qkv.corrupt-").size(), 1u);
             // Compared with a freshly made record, so the test does not depend on the number of
             // starting coins.
             EXPECT_EQ(s.Coins, CSave(engine::DateTime()).Coins) << "a new record";
         }},
        {"a newer version's members",
         R"({"Coins":77,"Hoverboards":{"owned":[1,2]},"casKeys":["hat_01"],)"
         R"("casValues":[{"Unlocked":true,"Glow":3}]})",
         [](GameWorld& g, CSave& s, const engine::LogCapture& logs) {
             EXPECT_EQ(s.Coins, 77);
             EXPECT_TRUE(logs.Contains("members this version does not know (\"Hoverboards\""));
             EXPECT_TRUE(logs.Contains("casValues entries hold 1 members this version does not"));
             // Writes the record once more, so the unknown members have to survive a save. The
             // stored file is checked for them after the second launch.
             ASSERT_TRUE(g.game().SaveManager->SaveGame());
         }},
        {"a crate left with two cards unpaid",
         R"({"Coins":500,"CrateRewards":[{"Type":0,"Value":100,"Acquired":true},)"
         R"({"Type":0,"Value":20},{"Type":2,"Value":3}]})",
         [](GameWorld&, CSave& s, const engine::LogCapture& logs) {
             EXPECT_TRUE(logs.Contains("2 rewards of the last crate were not opened; paid now"));
             // 500 plus the open card of 20 makes 520. The card of 100 is marked Acquired and adds
             // nothing, and the 3 of the last card go to the drinks.
             EXPECT_EQ(s.Coins, 520) << "the paid card is not paid again";
             EXPECT_EQ(s.Drinks, 5 + 3);
             EXPECT_TRUE(s.CrateRewards.empty());
         }},
        {"a record that loads repaired", R"({"Coins":-50,"Gems":9})",
         [](GameWorld& g, CSave& s, const engine::LogCapture& logs) {
             // Only the bad member is repaired: -50 becomes 0, while the 9 gems beside it stay.
             EXPECT_EQ(s.Coins, 0);
             EXPECT_EQ(s.Gems, 9);
             EXPECT_TRUE(logs.Contains("the record as it was is kept as ini.qkv.repaired-"));
             EXPECT_EQ(Named(g.test().dataDir(), "ini.qkv.repaired-").size(), 1u);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        {
            // Capturing starts before the world is built, so the lines of the boot are included.
            // The end of this block closes the first game before the second one opens the folder.
            engine::LogCapture logs;
            Launch launch(dir.path());
            const double seconds = launch.Run(&row.json);
            ::testing::Test::RecordProperty(row.name, std::to_string(seconds));
            row.check(launch.world(), launch.save(), logs);
            ASSERT_TRUE(launch.world().game().SaveManager->SaveGame());
        }
        // The next launch reads what the first left, and repairs nothing again.
        engine::LogCapture logs;
        Launch again(dir.path());
        again.Run(nullptr);
        EXPECT_FALSE(logs.Contains("SAVE REPAIR")) << FirstWith(logs, "SAVE REPAIR");
        EXPECT_FALSE(logs.Contains("SAVE ERROR"));
        // Rows that needed no repaired copy have none, the others have the one from the first
        // launch. A second would mean the repair was not saved.
        EXPECT_LE(Named(dir.path(), "ini.qkv.repaired-").size(), 1u) << "kept once";
        EXPECT_FALSE(logs.Contains("paid now")) << "nothing is paid twice";
        // Tied to the row by its name, so the two texts must be changed together.
        if (std::string_view(row.name) == "a newer version's members") {
            const Json stored = again.Stored();
            ASSERT_TRUE(stored.contains("Hoverboards"));
            EXPECT_EQ(stored["Hoverboards"].dump(), R"({"owned":[1,2]})");
        }
    }
}

// A record that would be larger than the reader takes is not written: the
// file keeps its last version, and the next launch loads it.
TEST(HostileRecords, ASaveTooLargeToReadBackIsNotWritten) {
    TempDir dir;
    Launch launch(dir.path());
    launch.Run(nullptr);
    CSave& s = launch.save();
    s.Coins = 4321;
    ASSERT_TRUE(launch.world().game().SaveManager->SaveGame());
    // This text alone is as long as the whole limit, so the record around it is certain to pass
    // it.
    s.BuildVersion = std::string(files::MaxBytes(files::FileKind::Save), 'v');
    s.Coins = 1;
    engine::LogCapture logs;
    EXPECT_FALSE(launch.world().game().SaveManager->SaveGame());
    EXPECT_TRUE(logs.Contains("more than a save may (4194304); ini.qkv is not written"));
    // Read straight from the file: it holds the 4321 of the save that worked, not the 1 that is in
    // memory.
    EXPECT_EQ(launch.Stored()["Coins"], 4321);
}

}  // namespace
}  // namespace zandrel::testing
