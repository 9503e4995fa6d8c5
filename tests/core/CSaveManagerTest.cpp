/*
 * Runs the save manager in a SaveRig, with files in the rig's data directory and a local game
 * service whose steps can be told to fail or stay silent. A launch loads the save file, then its
 * backup, and otherwise shows a popup that leads to a new record or to the cloud copy, which
 * arrives over several frames. Once a record exists, SaveGame writes it as text and DoCloudAction
 * sends that last written text, with the header's indicator showing the result. Restart followed
 * by Launch plays the next run over the same files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SaveRig.h"
#include "core/CSaveFile.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

using engine::LocalGameServices;
using engine::TimeSpan;
using zandrel::CGame;
using zandrel::CMenuHeader;
using zandrel::CSave;
using zandrel::CSaveFile;
using zandrel::CSaveManager;
using zandrel::testing::kTestSaveKey;
using zandrel::testing::SaveRig;
namespace files = engine::files;
using Step = LocalGameServices::Step;
using Outcome = LocalGameServices::Outcome;

// A fixed creation time for the cloud records, so that CloudCopyOf gives the same text each time
// it is called with the same numbers.
const engine::DateTime kNow(2026, 3, 14, 20, 0, 0, 0, engine::DateTime::Kind::Local);

// Encodes a copy, so that PreSave does not touch the caller's record. A failed encoding throws
// from value() and fails the test.
std::string StoredText(const CSave& record) {
    CSave copy = record;
    copy.PreSave();
    return CSaveFile("", kTestSaveKey).Encode(copy).value();
}

// rfind with position 0 matches only at the start of the name, so "ini.qkv.corrupt-" does not pick
// up "ini.qkv.bak.corrupt-". The directory order is unspecified, so callers compare counts or a
// single name.
std::vector<std::string> FilesIn(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    return out;
}

// What a successful open hands to the manager, for tests that deliver that answer by hand.
engine::SavedGameMetadata OpenCloudGame() {
    engine::SavedGameMetadata game;
    game.name = "zdlCloudSave";
    game.isOpen = true;
    return game;
}

// A launch without a local file that ends with "create new".
void StartNew(SaveRig& rig) {
    // With no file to load, Save stays null until the click. A failed ASSERT here leaves only this
    // helper, and the calling test would go on.
    rig.Launch();
    rig.createNew->Click();
    ASSERT_NE(rig.manager->Save, nullptr);
}

// ---- launch and the save file ----

TEST(SaveLaunch, AFirstLaunchOffersTheCloudAndCreatesANewRecordThatTheNextLaunchLoads) {
    SaveRig rig;
    rig.Launch();
    EXPECT_EQ(rig.manager->Save, nullptr);
    EXPECT_TRUE(rig.PopupShown());
    EXPECT_EQ(rig.title->text(), "Check for Cloud Save?");
    EXPECT_EQ(rig.PopupText(), "Zandrel 2 backs up your Game Save to the Cloud");
    EXPECT_TRUE(rig.CreateNewShown());
    EXPECT_TRUE(rig.LoadShown());

    rig.createNew->Click();
    ASSERT_NE(rig.manager->Save, nullptr);
    EXPECT_EQ(rig.manager->DataState, CSaveManager::NEW_SAVEFILE);
    EXPECT_FALSE(rig.PopupShown());
    EXPECT_EQ(rig.manager->Save->Coins, 6000);
    EXPECT_FALSE(files::Exists(rig.SavePath())) << "the end of the loading chain writes the file";
    rig.manager->Save->Coins = 777;
    ASSERT_TRUE(rig.manager->SaveGame());
    const std::string written = files::ReadAll(rig.SavePath()).value();
    EXPECT_EQ(written, rig.manager->encryptedSaveAsJson);
    // The text is a single line without spaces, so the file can be compared with the string in
    // memory as it is.
    EXPECT_EQ(written.find_first_of("\r\n "), std::string::npos);

    rig.Restart();
    rig.Launch();
    ASSERT_NE(rig.manager->Save, nullptr);
    EXPECT_EQ(rig.manager->DataState, CSaveManager::IN_SAVEFILE);
    EXPECT_EQ(rig.manager->Save->Coins, 777);
    EXPECT_FALSE(rig.PopupShown());
    EXPECT_EQ(rig.manager->encryptedSaveAsJson, written);
    // The launch asks for the sign-in even when a local file loads, but the answer needs a frame.
    // Hence the request is counted here and the signed-in state is checked after Frames.
    EXPECT_EQ(rig.services->signIns(), 1) << "a background sign-in";
    rig.Frames();
    EXPECT_TRUE(rig.services->IsSignedIn());
}

TEST(SaveFile, EverySaveReplacesTheFileWholeAndKeepsThePreviousAsBackup) {
    SaveRig rig;
    StartNew(rig);
    // The two saves differ in their coins, so their texts differ and the backup can be told from
    // the current file.
    rig.manager->Save->Coins = 1;
    ASSERT_TRUE(rig.manager->SaveGame());
    const std::string first = rig.manager->encryptedSaveAsJson;
    rig.manager->Save->Coins = 2;
    ASSERT_TRUE(rig.manager->SaveGame());
    EXPECT_EQ(files::ReadAll(rig.SavePath()).value(), rig.manager->encryptedSaveAsJson);
    EXPECT_EQ(files::ReadAll(rig.SavePath() + ".bak").value(), first);
    EXPECT_FALSE(files::Exists(rig.SavePath() + ".tmp"));
}

TEST(SaveFile, AFailedWriteLeavesTheLastGoodFileAndShowsFailed) {
    SaveRig rig;
    StartNew(rig);
    // In the menu state a save also drives the header's indicator, which is checked after the
    // failure; during loading it would be left alone.
    rig.game->gameState = CGame::GAME_MENU;
    ASSERT_TRUE(rig.manager->SaveGame());
    const std::string good = files::ReadAll(rig.SavePath()).value();
    engine::LogCapture logs;
    rig.manager->Save->Coins = 5;
    // Larger than a load would take back: the write is refused.
    rig.manager->Save->BuildVersion.assign(files::MaxBytes(files::FileKind::Save), 'v');
    // The build version alone fills the size limit, and the JSON around it and Base64's growth
    // push the text over.
    EXPECT_FALSE(rig.manager->SaveGame());
    EXPECT_TRUE(logs.Contains("could not write ini.qkv"));
    EXPECT_EQ(rig.Indicator(), CMenuHeader::FAILED);
    EXPECT_EQ(files::ReadAll(rig.SavePath()).value(), good);
    rig.Restart();
    rig.Launch();
    // The record in memory had 5 coins, so 6000 shows that the restart read the file from before
    // the refused save.
    EXPECT_EQ(rig.manager->Save->Coins, 6000);
}

TEST(SaveFile, ADamagedFileIsMovedAsideAndTheBackupLoads) {
    SaveRig rig;
    StartNew(rig);
    rig.manager->Save->Coins = 100;
    ASSERT_TRUE(rig.manager->SaveGame());
    rig.manager->Save->Coins = 200;
    ASSERT_TRUE(rig.manager->SaveGame());
    // Cut short and ended with "!!", which is not in the Base64 alphabet, so decoding must fail.
    // The backup still holds the first save with its 100 coins.
    const std::string damaged = rig.manager->encryptedSaveAsJson.substr(0, 40) + "!!";
    ASSERT_TRUE(files::WriteAll(rig.SavePath(), damaged));

    rig.Restart();
    engine::LogCapture logs;
    rig.Launch();
    ASSERT_NE(rig.manager->Save, nullptr);
    EXPECT_EQ(rig.manager->DataState, CSaveManager::IN_SAVEFILE);
    EXPECT_EQ(rig.manager->Save->Coins, 100);
    EXPECT_FALSE(rig.PopupShown());
    EXPECT_TRUE(logs.Contains("ini.qkv cannot be loaded: it does not decrypt"));
    EXPECT_TRUE(logs.Contains("loaded the backup ini.qkv.bak"));
    // The damaged file is moved, not copied: its old name is free until the next save, and its
    // bytes survive unchanged under the new name.
    EXPECT_FALSE(files::Exists(rig.SavePath()));
    const auto aside = FilesIn(rig.w.dataDir(), "ini.qkv.corrupt-");
    ASSERT_EQ(aside, (std::vector<std::string>{"ini.qkv.corrupt-20260314-190000"}));
    EXPECT_EQ(files::ReadAll(rig.w->DataPath(aside[0])).value(), damaged);

    // The next save writes a new file and leaves the backup that saved the day.
    ASSERT_TRUE(rig.manager->SaveGame());
    EXPECT_EQ(rig.manager->Save->Coins, 100);
    EXPECT_TRUE(files::Exists(rig.SavePath()));
}

TEST(SaveFile, WhenNeitherFileLoadsBothAreKeptAsideAndTheCloudIsOffered) {
    SaveRig rig;
    ASSERT_TRUE(files::WriteAll(rig.SavePath(), "not a save"));
    ASSERT_TRUE(files::WriteAll(rig.SavePath() + ".bak",
                                CSaveFile("", kTestSaveKey).Encrypt("[]").value()));
    // Takes the name that the move would choose for the same second, which forces the "-2" suffix.
    // The two broken files fail in different ways: the main one does not decrypt, while the backup
    // decrypts to a JSON array and so holds no record.
    ASSERT_TRUE(files::WriteAll(rig.SavePath() + ".corrupt-20260314-190000", "older damage"));
    engine::LogCapture logs;
    rig.Launch();
    EXPECT_EQ(rig.manager->Save, nullptr);
    EXPECT_TRUE(rig.PopupShown());
    EXPECT_TRUE(logs.Contains("ini.qkv.bak cannot be loaded: it holds no record"));
    EXPECT_EQ(FilesIn(rig.w.dataDir(), "ini.qkv.corrupt-").size(), 2u);
    EXPECT_TRUE(files::Exists(rig.SavePath() + ".corrupt-20260314-190000-2"))
        << "an earlier one is not replaced";
    EXPECT_EQ(FilesIn(rig.w.dataDir(), "ini.qkv.bak.corrupt-").size(), 1u);
}

TEST(SaveFile, WithoutAUsableKeyTheFileIsLeftAlone) {
    SaveRig rig;
    StartNew(rig);
    ASSERT_TRUE(rig.manager->SaveGame());
    const std::string good = files::ReadAll(rig.SavePath()).value();
    // The last key is 32 bytes long but only 31 characters, since its final two bytes are one
    // UTF-8 letter. Counting bytes alone would let it through.
    for (const char* key : {"", "short", "0123456789abcdefghijklmnopqrst\xC3\xA9"}) {
        rig.Restart();
        rig.w->settings().Set(CSaveManager::kSaveKeySetting, key);
        engine::LogCapture logs;
        rig.Launch();
        EXPECT_TRUE(logs.Contains("missing or not 32 characters")) << key;
        EXPECT_FALSE(logs.Contains(kTestSaveKey));
        rig.createNew->Click();
        // Saving is refused as well. Otherwise the new record just created would replace a file
        // that the right key can still read.
        EXPECT_FALSE(rig.manager->SaveGame());
        EXPECT_EQ(files::ReadAll(rig.SavePath()).value(), good);
        // A file that cannot be read for want of a key is not treated as damaged, so it keeps its
        // name.
        EXPECT_TRUE(FilesIn(rig.w.dataDir(), "ini.qkv.corrupt-").empty());
    }
}

TEST(SaveFile, DeleteGameRemovesTheFilesAndEveryPreference) {
    SaveRig rig;
    StartNew(rig);
    // Saved twice so that a backup exists as well; after a single save the check on the .bak file
    // would prove nothing.
    ASSERT_TRUE(rig.manager->SaveGame());
    ASSERT_TRUE(rig.manager->SaveGame());
    rig.w->prefs().SetInt("AgreedPrivacy", 1);
    // Written out before the deletion, so the check after Restart also covers the stored
    // preferences and not just those in memory.
    rig.w->prefs().Save();
    rig.manager->DeleteGame();
    EXPECT_FALSE(files::Exists(rig.SavePath()));
    EXPECT_FALSE(files::Exists(rig.SavePath() + ".bak"));
    EXPECT_NE(rig.manager->Save, nullptr) << "the record in memory stays";
    rig.Restart();
    EXPECT_FALSE(rig.w->prefs().HasKey("AgreedPrivacy"));
    rig.Launch();
    EXPECT_TRUE(rig.PopupShown());
}

// ---- the cloud flow at launch ----

struct CloudRow {
    const char* name;
    // Runs before Launch, because the launch already starts the sign-in.
    std::function<void(SaveRig&)> arrange;
    // Expected both as the manager's cloud status and as the popup's text.
    const char* text;
    // True for a row that ends with a loaded record; the others end with the create-new button.
    bool loads = false;
    // Runs between the click on load and the first frame after it; an empty function is skipped.
    std::function<void(SaveRig&)> afterLoadPressed = {};
};

// Sets the played minutes inside the record only. The service keeps a played time of its own
// beside each copy, so callers pass the same number to AddCopy.
std::string CloudCopyOf(int coins, int openTime) {
    CSave cloud(kNow);
    cloud.Coins = coins;
    cloud.OpenTime = openTime;
    return StoredText(cloud);
}

TEST(SaveCloudFlow, EveryRowShowsItsTextAndButtons) {
    // The rows follow the order of the steps: sign in, open, read, decrypt, convert. In the
    // signed-out row the service never answers and the manager is told of a success by hand, so it
    // goes looking while the service is still signed out.
    const std::vector<CloudRow> rows = {
        {"sign-in fails", [](SaveRig& r) { r.services->SetOutcome(Step::SignIn, Outcome::Fail); },
         "Google Play Login Failed."},
        {"signed out when looking",
         [](SaveRig& r) { r.services->SetOutcome(Step::SignIn, Outcome::NoAnswer); },
         "Not Logged Into Google Play.", false, [](SaveRig& r) { r.manager->LoginResponse(true); }},
        {"open fails", [](SaveRig& r) { r.services->SetOutcome(Step::Open, Outcome::Fail); },
         "No Cloud Save Found."},
        {"read fails", [](SaveRig& r) { r.services->SetOutcome(Step::Read, Outcome::Fail); },
         "Cloud Save Failed to Load."},
        {"no data at all", [](SaveRig& r) { r.services->SetOutcome(Step::Read, Outcome::NoData); },
         "Cloud Save Empty."},
        {"never written", [](SaveRig&) {}, "Cloud Save DATA Empty."},
        {"not encrypted",
         [](SaveRig& r) { r.services->AddCopy("zdlCloudSave", "hello there", TimeSpan()); },
         "Cloud Save Failed to Decrypt."},
        {"no record inside",
         [](SaveRig& r) {
             // A JSON array encrypted with the right key passes the decryption, so only the
             // conversion to a record can fail.
             r.services->AddCopy("zdlCloudSave", CSaveFile("", kTestSaveKey).Encrypt("[1,2]"),
                                 TimeSpan());
         },
         "Cloud Save Failed to Convert."},
        {"loads",
         [](SaveRig& r) {
             r.services->AddCopy("zdlCloudSave", CloudCopyOf(4321, 90), TimeSpan::FromMinutes(90));
         },
         "Initializing Cloud Save...", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SaveRig rig;
        row.arrange(rig);
        rig.Launch();
        rig.load->Click();
        EXPECT_EQ(rig.PopupText(), "Logging into Google Play...");
        EXPECT_FALSE(rig.CreateNewShown() || rig.LoadShown());
        if (row.afterLoadPressed) row.afterLoadPressed(rig);
        // More frames than the flow needs: the test of the waiting steps below has its record
        // after three.
        rig.Frames(5);
        EXPECT_EQ(rig.manager->CloudStatus(), row.text);
        EXPECT_EQ(rig.PopupText(), row.text);
        EXPECT_FALSE(rig.LoadShown()) << "the load button is not offered again";
        if (row.loads) {
            ASSERT_NE(rig.manager->Save, nullptr);
            EXPECT_EQ(rig.manager->Save->Coins, 4321);
            EXPECT_EQ(rig.manager->DataState, CSaveManager::IN_SAVEFILE);
            // The downloaded text becomes the last saved text as it stands, without being encoded
            // again.
            EXPECT_EQ(rig.manager->encryptedSaveAsJson, CloudCopyOf(4321, 90));
            EXPECT_FALSE(rig.PopupShown());
            continue;
        }
        EXPECT_EQ(rig.manager->Save, nullptr);
        EXPECT_TRUE(rig.PopupShown());
        EXPECT_TRUE(rig.CreateNewShown());
        rig.createNew->Click();
        ASSERT_NE(rig.manager->Save, nullptr);
        EXPECT_EQ(rig.manager->DataState, CSaveManager::NEW_SAVEFILE);
        EXPECT_TRUE(rig.manager->encryptedSaveAsJson.empty())
            << "a cloud text that failed is never committed";
        EXPECT_FALSE(rig.PopupShown());
    }
}

TEST(SaveCloudFlow, EachWaitingStepShowsItsTextWithoutButtons) {
    SaveRig rig;
    rig.services->AddCopy("zdlCloudSave", CloudCopyOf(10, 5), TimeSpan::FromMinutes(5));
    rig.Launch();
    rig.load->Click();
    // Each frame finishes one step. The click shows the login text, the first frame the search,
    // the second the loading, and the third closes the popup with the record in place.
    const std::vector<std::string> expected = {"Looking for Cloud Save...",
                                               "Loading Cloud Save..."};
    for (const auto& text : expected) {
        rig.Frames(1);
        EXPECT_EQ(rig.PopupText(), text);
        EXPECT_TRUE(rig.PopupShown());
        EXPECT_FALSE(rig.CreateNewShown() || rig.LoadShown());
    }
    rig.Frames(1);
    EXPECT_FALSE(rig.PopupShown());
    EXPECT_EQ(rig.manager->Save->Coins, 10);
}

TEST(SaveCloudFlow, TheCloudCopyWithTheLongestPlayedTimeIsTheOneLoaded) {
    SaveRig rig;
    // The longest copy is added in the middle, so a choice by position, first or last, would load
    // the wrong coins.
    rig.services->AddCopy("zdlCloudSave", CloudCopyOf(1, 30), TimeSpan::FromMinutes(30));
    rig.services->AddCopy("zdlCloudSave", CloudCopyOf(2, 300), TimeSpan::FromMinutes(300));
    rig.services->AddCopy("zdlCloudSave", CloudCopyOf(3, 60), TimeSpan::FromMinutes(60));
    rig.Launch();
    rig.load->Click();
    rig.Frames(5);
    ASSERT_NE(rig.manager->Save, nullptr);
    EXPECT_EQ(rig.manager->Save->Coins, 2);
    // Opening also settles the conflict in the service, where one of the three copies remains.
    EXPECT_EQ(rig.services->Copies("zdlCloudSave").size(), 1u);
}

// A step that shows no button gives up after 20 seconds with its failure row;
// an answer that comes later changes nothing.
TEST(SaveCloudFlow, AStepWithoutAnAnswerGivesUpAfterTwentySeconds) {
    const std::vector<std::pair<Step, const char*>> rows = {
        {Step::SignIn, "Google Play Login Failed."},
        {Step::Open, "No Cloud Save Found."},
        {Step::Read, "Cloud Save Failed to Load."},
    };
    for (const auto& [step, text] : rows) {
        SCOPED_TRACE(text);
        SaveRig rig;
        rig.services->AddCopy("zdlCloudSave", CloudCopyOf(5, 5), TimeSpan::FromMinutes(5));
        rig.services->SetOutcome(step, Outcome::NoAnswer);
        rig.Launch();
        rig.load->Click();
        // 19.5 s lies before the limit of 20 and the next second ends after it, at 20.5. The half
        // second to spare covers the frames that earlier steps use before the silent one starts.
        rig.w.RunFor(19.5);
        EXPECT_FALSE(rig.CreateNewShown());
        rig.w.RunFor(1.0);
        EXPECT_EQ(rig.PopupText(), text);
        EXPECT_TRUE(rig.CreateNewShown());
        EXPECT_FALSE(rig.LoadShown());
        // The answer turns up after all: the flow has moved on.
        rig.services->SetOutcome(step, Outcome::Normal);
        // The late answer goes straight to the manager's callback for the step that timed out.
        // Each one reports success, so a flow that still listened would change the text or load a
        // record.
        if (step == Step::SignIn) rig.manager->LoginResponse(true);
        if (step == Step::Open)
            rig.manager->OpenedFromCloud(engine::SavedGameStatus::Success, OpenCloudGame());
        if (step == Step::Read)
            rig.manager->SavedGameLoaded(engine::SavedGameStatus::Success, CloudCopyOf(5, 5));
        rig.Frames(5);
        EXPECT_EQ(rig.PopupText(), text);
        EXPECT_EQ(rig.manager->Save, nullptr);
        rig.createNew->Click();
        EXPECT_EQ(rig.manager->DataState, CSaveManager::NEW_SAVEFILE);
    }
}

TEST(SaveCloudFlow, ASignInAfterCreateNewNeverReachesTheSaveManager) {
    SaveRig rig;
    rig.services->SetOutcome(Step::SignIn, Outcome::Fail);
    rig.Launch();
    rig.createNew->Click();
    // Capturing starts after the click, and the failed sign-in is answered in the frames that
    // follow. The game logs that answer, but the manager, already done with its choice, must not
    // log one of its own.
    engine::LogCapture logs;
    rig.Frames(3);
    EXPECT_TRUE(logs.Contains("OnSocialLoginResponse(False)"));
    EXPECT_FALSE(logs.Contains("LoginResponse(False) after"));
    EXPECT_EQ(rig.manager->DataState, CSaveManager::NEW_SAVEFILE);
}

// ---- the cloud copy and the header's indicator ----

struct CloudSaveRig : SaveRig {
    // Leaves a signed-in game in the menu with a new record that has not been written yet. Tests
    // that expect a commit must call SaveGame first, because the cloud gets the last written text.
    CloudSaveRig() {
        StartNew(*this);
        game->gameState = CGame::GAME_MENU;
        Frames();  // the background sign-in
    }
};

TEST(SaveCloudCopy, ACommitSendsTheLastSavedTextWithThePlayedTime) {
    CloudSaveRig rig;
    ASSERT_TRUE(rig.services->IsSignedIn());
    // 125 minutes are 2 hours and 5 minutes, the two parts checked on the stored copy below.
    rig.manager->Save->OpenTime = 125;
    ASSERT_TRUE(rig.manager->SaveGame());
    const std::string saved = rig.manager->encryptedSaveAsJson;
    rig.manager->Save->Coins = 1;  // changed after the save: not in the cloud copy
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    // SAVING appears within the call itself, while the result needs the frames that follow.
    EXPECT_EQ(rig.Indicator(), CMenuHeader::SAVING);
    EXPECT_TRUE(rig.IndicatorShown());
    rig.Frames(3);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::SUCCESS);
    const auto copies = rig.services->Copies("zdlCloudSave");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].data, saved);
    EXPECT_EQ(copies[0].playedTime.Hours(), 2);
    EXPECT_EQ(copies[0].playedTime.Minutes(), 5);
    // SUCCESS goes away after 3 s; the extra 0.1 s leaves room for the frame that hides it.
    rig.w.RunFor(3.1);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::OFF);
    EXPECT_FALSE(rig.IndicatorShown());
}

TEST(SaveCloudCopy, ALongerPlayedCloudCopyIsNeverReplaced) {
    CloudSaveRig rig;
    const std::string career = CloudCopyOf(99999, 4000);
    rig.services->AddCopy("zdlCloudSave", career, TimeSpan::FromMinutes(4000));
    rig.manager->Save->OpenTime = 12;
    ASSERT_TRUE(rig.manager->SaveGame());
    engine::LogCapture logs;
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    rig.Frames(3);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::FAILED);
    EXPECT_TRUE(logs.Contains("the cloud copy has 4000 minutes played, this record 12"));
    // The played times are compared before anything is sent, so the refusal leaves no commit
    // behind and the 4000-minute copy keeps its text.
    EXPECT_EQ(rig.services->commits(), 0);
    EXPECT_EQ(rig.services->Copies("zdlCloudSave").at(0).data, career);

    rig.manager->Save->OpenTime = 4000;  // as long as the cloud's: the newer record goes up
    // Changing the record is not enough: without this save the text to send would still be the one
    // with 12 minutes. Equal times are accepted, since only a longer cloud copy blocks the commit.
    ASSERT_TRUE(rig.manager->SaveGame());
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    rig.Frames(3);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::SUCCESS);
    EXPECT_EQ(rig.services->Copies("zdlCloudSave").at(0).data, rig.manager->encryptedSaveAsJson);
}

TEST(SaveCloudCopy, EveryFailureShowsFailed) {
    const std::vector<std::pair<const char*, std::function<void(SaveRig&)>>> rows = {
        {"signed out", [](SaveRig& r) { r.services->SetSignedIn(false); }},
        {"open fails", [](SaveRig& r) { r.services->SetOutcome(Step::Open, Outcome::Fail); }},
        {"commit fails", [](SaveRig& r) { r.services->SetOutcome(Step::Commit, Outcome::Fail); }},
    };
    for (const auto& [name, arrange] : rows) {
        SCOPED_TRACE(name);
        CloudSaveRig rig;
        ASSERT_TRUE(rig.manager->SaveGame());
        arrange(rig);
        rig.manager->DoCloudAction(CSaveManager::SAVE);
        rig.Frames(3);
        EXPECT_EQ(rig.Indicator(), CMenuHeader::FAILED);
        EXPECT_TRUE(rig.IndicatorShown());
        // Zero in the "commit fails" row too, so the counter counts commits that went through, not
        // attempts.
        EXPECT_EQ(rig.services->commits(), 0);
    }
}

TEST(SaveIndicator, FailedHidesAfterThreeScaledSecondsAndAnotherResultRestartsTheWait) {
    CloudSaveRig rig;
    rig.services->SetSignedIn(false);
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::FAILED) << "at once";
    // The first failure would hide at 3.0 s and the second, made at 2.0 s, at 5.0 s. The check at
    // 4.5 s must still see FAILED, and the one at 5.1 s must find it gone.
    rig.w.RunFor(2.0);
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    rig.w.RunFor(2.5);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::FAILED)
        << "4.5 s after the first, 2.5 after the second";
    rig.w.RunFor(0.6);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::OFF);

    // Slow motion stretches the wait: 3 game seconds at scale 0.5 are 6 real ones.
    rig.w->clock().SetTimeScale(0.5f);
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    // 5.8 real seconds at half speed are 2.9 game seconds, just short of the 3; another 0.4 s
    // makes 3.1.
    rig.w.RunFor(5.8);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::FAILED);
    rig.w.RunFor(0.4);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::OFF);
}

TEST(SaveIndicator, SavingOrASaveGameInBetweenCancelsThePendingHide) {
    CloudSaveRig rig;
    rig.services->SetSignedIn(false);
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    rig.w.RunFor(1.0);
    rig.services->SetSignedIn(true);
    // A commit that never answers holds the indicator at SAVING. The failure's hide was due 3 s
    // after the start, so a timer left running would show up within the 5 s that follow.
    rig.services->SetOutcome(Step::Commit, Outcome::NoAnswer);
    ASSERT_TRUE(rig.manager->SaveGame());
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::SAVING);
    rig.w.RunFor(5.0);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::SAVING) << "SAVING has no timer";

    // The commit is still unanswered at this point, yet a plain save clears the indicator.
    ASSERT_TRUE(rig.manager->SaveGame());
    EXPECT_EQ(rig.Indicator(), CMenuHeader::OFF) << "a save outside loading resets it at once";
    EXPECT_FALSE(rig.IndicatorShown());
}

TEST(SaveIndicator, ASaveDuringLoadingLeavesTheIndicatorAlone) {
    CloudSaveRig rig;
    rig.services->SetSignedIn(false);
    rig.manager->DoCloudAction(CSaveManager::SAVE);
    // Switched after the failure is shown, so that the save below is the only thing that happens
    // in the loading state. It neither clears FAILED nor restarts its 3 s.
    rig.game->gameState = CGame::GAME_LOAD;
    ASSERT_TRUE(rig.manager->SaveGame());
    EXPECT_EQ(rig.Indicator(), CMenuHeader::FAILED);
    rig.w.RunFor(3.1);
    EXPECT_EQ(rig.Indicator(), CMenuHeader::OFF) << "its hide still runs";
}

}  // namespace
