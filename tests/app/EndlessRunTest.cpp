// The endless run of the game program on fixture pieces (until the level
// kit's pieces exist): --endless starts it once the front end is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProcess.h"
#include "app/AppOptions.h"
#include "core/CSave.h"
#include "core/CSaveFile.h"
#include "core/CSaveManager.h"
#include "engine/Files.h"
#include "engine/services/GameServices.h"
#include "progression/career/CUnlock.h"
#include "support/EndlessFixtures.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::EndlessFixtures;
using zandrel::testing::ReadReport;
using zandrel::testing::RunGame;
using zandrel::testing::TempDir;
using zandrel::testing::TestWorld;

// The player agrees to the privacy policy, starts a new save and keeps riding:
// 900 s of a headless endless run through at least three tier transitions.
TEST(EndlessRun, AHeadlessRunCrossesTierAfterTierOnFixturePieces) {
    TempDir data;
    TempDir pieces;
    ASSERT_EQ(EndlessFixtures(pieces.path()).WriteCatalog(), 197);
    const std::string script = data.File("ride.txt");
    ASSERT_TRUE(engine::files::WriteAll(
        script, "0.5 press PrivacyToggle\n0.6 press PrivacyContinue\n1.5 press CreateNewSave\n"));
    const std::string report = data.File("r.json");
    ASSERT_EQ(RunGame("--headless --endless --seconds 900 --script " + script + " --report " +
                      report + " --data-dir " + data.path() + " --assets " + pieces.path()),
              0);
    const auto doc = ReadReport(report);
    ASSERT_TRUE(doc.contains("endless")) << doc.dump();
    const auto& endless = doc["endless"];
    EXPECT_GE(endless["TierNumber"].get<int>(), 4) << "three tier transitions crossed";
    EXPECT_EQ(endless["CurrentTier"], 2) << "the piece tier tops out at the third";
    EXPECT_EQ(endless["CurrentLayer"], "STREETS");
    EXPECT_EQ(endless["RecordTier"], 0) << "the record is written by the unlock reveal";
    ASSERT_GE(endless["activePieces"].size(), 9u);
    double lastX = -1e9;
    for (const auto& piece : endless["activePieces"]) {
        EXPECT_TRUE(piece["name"].get<std::string>().starts_with("endless_Streets_T")) << piece;
        EXPECT_GT(piece["x"].get<double>(), lastX) << "a row to the right";
        lastX = piece["x"].get<double>();
    }
    // The tier record of the run stands for the last piece-tier raise.
    ASSERT_EQ(endless["unlocksUnlockedThisRun"].size(), 1u) << endless.dump();
    EXPECT_EQ(endless["unlocksUnlockedThisRun"][0]["type"], 15);
    EXPECT_EQ(endless["unlocksUnlockedThisRun"][0]["text"], "3");
    EXPECT_TRUE(endless["unlockQueue"].empty()) << "the run has not ended";
    EXPECT_GT(doc["skater"]["position"][0].get<double>(), 3 * 360.0);
    // The stand-in pieces have no special-pickup spots: no letter, drink or crate.
    ASSERT_TRUE(doc.contains("rewards")) << doc.dump();
    EXPECT_EQ(doc["rewards"]["LetterIndex"], 0);
    EXPECT_EQ(doc["rewards"]["gotDrinkThisRun"], false);
    EXPECT_TRUE(doc["rewards"]["cratePickups"].empty());
    EXPECT_EQ(doc["rewards"]["bestCratePickup"], -1);
    // The gameplay song through its loops, the checkpoints and each tier crossed (the
    // stand-in pieces carry no surface or ambience).
    const auto& sounds = doc["sounds"];
    for (const char* clip :
         {"GameIntro", "GameLoopA", "GameLoopB", "GameLoopC", "checkpoint", "crossTierUp"})
        EXPECT_GE(sounds.value(clip, 0), 1) << clip << " in " << sounds.dump();
    // The run's three goals with their progress; those done are listed again by their text.
    ASSERT_TRUE(doc.contains("goals")) << doc.dump();
    const auto& goals = doc["goals"];
    ASSERT_EQ(goals["active"].size(), 3u) << goals.dump();
    std::size_t done = 0;
    for (const auto& goal : goals["active"]) {
        EXPECT_FALSE(goal["description"].get<std::string>().empty()) << goal;
        EXPECT_LE(goal["currentTimes"].get<int>(), goal["times"].get<int>()) << goal;
        done += goal["completed"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(goals["completed"].size(), done);
}

// The save file and the game-services stand-in's cloud copy in `data`, each
// read back with the game's own key and loader.
struct SavedRecords {
    std::unique_ptr<zandrel::CSave> local;
    std::unique_ptr<zandrel::CSave> cloud;
};

SavedRecords ReadSavedRecords(const TempDir& data) {
    TestWorld reader(TestWorld::Setup{.dataDir = data.path()});
    const zandrel::CSaveFile file(
        data.File(zandrel::CSaveManager::kSaveFileName),
        reader->settings().GetString(zandrel::CSaveManager::kSaveKeySetting));
    SavedRecords records;
    std::string error;
    if (const auto text = engine::files::ReadAll(file.path()))
        records.local = file.Decode(*text, reader->device().Now(), &error);
    EXPECT_NE(records.local, nullptr) << "the save file: " << error;
    const engine::LocalGameServices services(data.File("gameservices.jsonl"));
    const auto copies = services.Copies("zdlCloudSave");
    if (!copies.empty() && copies.back().data)
        records.cloud = file.Decode(*copies.back().data, reader->device().Now(), &error);
    EXPECT_NE(records.cloud, nullptr) << "the cloud copy: " << error;
    return records;
}

// A new player's endless run on the built pieces (tests/app/scripts/endless.txt
// with its seed) collects the day's letters, a drink and a crate, crosses a
// tier, ends from the pause sheet and goes through the whole reveal to the
// shop; the report, the save and its cloud copy afterwards.
TEST(EndlessRun, AScriptedRunCollectsItsPickupsAndTheSaveAndItsCloudCopyKeepWhatItEarned) {
    TempDir data;
    const std::string report = data.File("r.json");
    ASSERT_EQ(RunGame("--headless --seed 25 --endless STREETS --seconds 100 --script " +
                      std::string(ZANDREL_SOURCE_DIR) + "/tests/app/scripts/endless.txt" +
                      " --report " + report + " --data-dir " + data.path()),
              0);
    zandrel::testing::ExpectEveryPressTaken(data);
    const auto doc = ReadReport(report);
    ASSERT_TRUE(doc.contains("rewards")) << doc.dump();
    // Each tap is timed where the ride check's rider takes off on that piece of
    // the seed's row; a change to the pieces or the ride moves them.
    EXPECT_TRUE(doc["bails"].empty()) << "the taps no longer fit the row: " << doc["bails"];
    EXPECT_TRUE(zandrel::testing::InOrder(
        doc["menuPages"],
        {"HUD", "PAUSE_RUNSTATS", "END_AD", "END_UNLOCK", "END_CRATE/REVEAL", "END_DAILYCHALLENGE",
         "END_CRATE/REVEAL", "END_CRATE/REVEAL", "END_UNLOCK", "FRONTEND_SHOP"}))
        << doc["menuPages"];

    // The run's pickups: the five letters, the drink and one common crate.
    const auto& rewards = doc["rewards"];
    EXPECT_EQ(rewards["LetterIndex"], 5);
    EXPECT_EQ(rewards["gotAllLettersThisRun"], true);
    EXPECT_EQ(rewards["gotDrinkThisRun"], true);
    EXPECT_EQ(rewards["cratePickups"], nlohmann::json::array({3})) << "REWARD_COMMONCRATE";
    // The HUD as it last showed them, and the run's gaps on the records screen.
    const auto& hud = doc["hud"];
    EXPECT_EQ(hud["letters"], "SKATE");
    EXPECT_EQ(hud["crates"], "1/1");
    EXPECT_EQ(hud["crateIcon"], "common");
    EXPECT_EQ(hud["drinks"], "1/1");
    EXPECT_EQ(hud["title"], "2") << "the tier reached";
    ASSERT_EQ(hud["goals"].size(), 3u) << hud.dump();
    const auto& gapRows = doc["records"]["gaps"];
    ASSERT_FALSE(gapRows.empty()) << doc["records"].dump();

    // The reveal took the whole queue, in its sorted order, down to the last line.
    const auto& endless = doc["endless"];
    EXPECT_TRUE(endless["unlockQueue"].empty());
    std::vector<std::pair<int, std::string>> revealed;
    for (const auto& line : endless["unlocksRevealed"])
        revealed.emplace_back(line["type"].get<int>(), line["text"].get<std::string>());
    ASSERT_TRUE(std::is_sorted(revealed.begin(), revealed.end(), [](const auto& a, const auto& b) {
        return a.first < b.first;
    })) << endless["unlocksRevealed"];
    using U = zandrel::CUnlock;
    const auto line = [&](U::eUnlockType type) {
        for (const auto& [t, text] : revealed)
            if (t == type) return text;
        return std::string("(none)");
    };
    const int score = doc["score"].get<int>();
    ASSERT_GT(score, 0);
    EXPECT_EQ(line(U::UNLOCK_HIGHSCORE), std::to_string(score));
    EXPECT_EQ(line(U::UNLOCK_ENDLESSTIERREACHED), "2");
    EXPECT_EQ(line(U::UNLOCK_DRINK), "+1!");
    EXPECT_EQ(line(U::UNLOCK_FOUNDCOMMONCRATE), "Common!");
    EXPECT_EQ(line(U::UNLOCK_BEATDAILYCHALLENGE), "S.K.A.T.E!");
    const std::string coinLine = line(U::UNLOCK_COIN);  // "+N X2!"
    ASSERT_TRUE(coinLine.starts_with("+") && coinLine.ends_with(" X2!")) << coinLine;
    const int runCoins = std::stoi(coinLine.substr(1));
    ASSERT_GT(runCoins, 0);

    // The run's coins are banked once, doubled, as the reveal opens; the crate
    // cards pay the rest of what the balance gained.
    const auto& coins = doc["inventory"]["coinChanges"];
    const int start = coins["atRunStart"].get<int>();
    int gained = 0;
    for (const auto& [page, change] : coins["byPage"].items()) {
        gained += change.get<int>();
        EXPECT_TRUE(page == "END_UNLOCK" || page == "END_CRATE/REVEAL") << coins;
    }
    EXPECT_EQ(coins["byPage"]["END_UNLOCK"], 2 * runCoins) << coins;
    EXPECT_EQ(doc["progress"]["coins"], start + gained);

    // The save and the cloud copy hold the same: the coins, the records, the
    // tier the reveal recorded, the day's challenge taken, the gaps, the totals,
    // and the crates opened gone from the stock.
    const SavedRecords saved = ReadSavedRecords(data);
    ASSERT_TRUE(saved.local && saved.cloud);
    for (const zandrel::CSave* record : {saved.local.get(), saved.cloud.get()}) {
        SCOPED_TRACE(record == saved.local.get() ? "save file" : "cloud copy");
        EXPECT_EQ(record->Coins, start + gained);
        EXPECT_EQ(record->EarnedCoins, gained) << "a new player spent nothing";
        EXPECT_EQ(record->RecordScore, score);
        EXPECT_EQ(std::to_string(record->RecordDistance), line(U::UNLOCK_HIGHDISTANCE));
        EXPECT_EQ(record->RecordTier, 2);
        EXPECT_EQ(record->EndlessRuns, 1);
        EXPECT_EQ(record->DailyLetter, 5);
        EXPECT_TRUE(record->DailyChallengeTaken);
        EXPECT_EQ(record->EarnedCommonCrates, 3) << "the one found and the day's two";
        EXPECT_EQ(record->CratesCommon, 0) << "each opened once, none kept";
        EXPECT_TRUE(record->CrateRewards.empty()) << "every card paid";
        EXPECT_EQ(record->TotalEndlessChecks, doc["goals"]["completedThisRun"].get<int>());
        EXPECT_GT(record->EarnedDrinks, 0);
        int gaps = 0;
        for (const auto& combo : doc["combos"])
            for (const auto& trick : combo["tricks"])
                if (const int* times = record->Gaps.Find(trick["name"].get<std::string>()))
                    gaps += *times > 0 ? 1 : 0;
        EXPECT_GT(gaps, 0) << "the gaps the run's combos cleared";
        for (const auto& row : gapRows) {
            const int* times = record->Gaps.Find(row["name"].get<std::string>());
            ASSERT_NE(times, nullptr) << row;
            EXPECT_EQ(row["times"], std::to_string(*times)) << "the row shows the total";
        }
    }
}

TEST(EndlessRun, TheOptionNamesAStartLayerOrTakesTheStreets) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> layer;  // none: refused
        bool headless;
    };
    const Case cases[] = {
        {{"--endless"}, "STREETS", false},
        {{"--endless", "--headless"}, "STREETS", true},
        {{"--endless", "ROOFTOPS", "--headless"}, "ROOFTOPS", true},
        {{"--endless", "SUBWAYS"}, "SUBWAYS", false},
        {{"--endless", "MINES"}, std::nullopt, false},
        {{"--endless", "streets"}, std::nullopt, false},
        {{"--endless", "--test-piece", "Prefabs/Test/Park"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = zandrel::AppOptions::Parse(c.args, error);
        ASSERT_EQ(options.has_value(), c.layer.has_value()) << c.args.back() << ": " << error;
        if (!options) continue;
        EXPECT_EQ(options->endlessLayer, c.layer);
        EXPECT_EQ(options->headless, c.headless);
    }
}

}  // namespace
