/*
 * Drives LocalGameServices through opening, committing, reading and signing in, and checks the
 * status each callback brings. A request is answered on a later frame, so the tests run one frame
 * before they look at the result. Saved games are followed across a restart of the world to show
 * that they come from the data folder.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Files.h"
#include "engine/services/GameServices.h"
#include "support/TestWorld.h"

namespace {

using engine::LocalGameServices;
using engine::SavedGameMetadata;
using engine::SavedGameStatus;
using engine::TimeSpan;
using zandrel::testing::TestWorld;

// An empty status means the callback has not run yet, which is different from an answer that
// reports a failure.
struct Answers {
    std::optional<SavedGameStatus> status;
    SavedGameMetadata game;
    std::optional<std::string> data;
};

// Signs in at once, since opening a game otherwise answers AuthenticationError.
LocalGameServices& Install(TestWorld& w) {
    auto& s =
        w->AddSystemAs<engine::GameServices, LocalGameServices>(w->DataPath("gameservices.jsonl"));
    s.SetSignedIn(true);
    return s;
}

// Needs a fresh Answers, as a status left from before would fail the check made ahead of the
// frame. The callback holds it by reference, so it must live until that frame has run.
void Open(TestWorld& w, LocalGameServices& s, const std::string& name, Answers& a) {
    s.OpenWithAutomaticConflictResolution(name, engine::SavedGameSource::CacheOrNetwork,
                                          [&a](SavedGameStatus st, const SavedGameMetadata& m) {
                                              a.status = st;
                                              a.game = m;
                                          });
    EXPECT_FALSE(a.status.has_value()) << "answers come later";
    w.Frames(1);
}

TEST(GameServices, SavedGamesAreKeptInTheDataFolderWithTheirPlayedTime) {
    TestWorld w;
    {
        auto& s = Install(w);
        Answers opened;
        Open(w, s, "zdlCloudSave", opened);
        ASSERT_EQ(opened.status, SavedGameStatus::Success);
        EXPECT_TRUE(opened.game.isOpen);
        bool committed = false;
        engine::SavedGameUpdate update;
        update.playedTime = TimeSpan::FromMinutes(125);
        s.CommitUpdate(opened.game, update, "payload",
                       [&](SavedGameStatus st, const SavedGameMetadata&) {
                           committed = st == SavedGameStatus::Success;
                       });
        w.Frames(1);
        EXPECT_TRUE(committed);
        EXPECT_TRUE(engine::files::Exists(w->DataPath("savedgames/zdlCloudSave.json")));
    }
    w.Restart();
    // The services are installed anew on the same file, so the 125 minutes and the payload must
    // have been stored to be seen here.
    auto& s = Install(w);
    Answers opened;
    Open(w, s, "zdlCloudSave", opened);
    EXPECT_EQ(opened.game.totalTimePlayed, TimeSpan::FromMinutes(125));
    Answers read;
    s.ReadBinaryData(opened.game, [&](SavedGameStatus st, const std::optional<std::string>& d) {
        read.status = st;
        read.data = d;
    });
    w.Frames(1);
    EXPECT_EQ(read.status, SavedGameStatus::Success);
    EXPECT_EQ(read.data, "payload");
}

TEST(GameServices, RequestsNeedASignedInUserAndAPlainName) {
    TestWorld w;
    auto& s = Install(w);
    // A step up, a slash, an empty name, a leading dot and a space are each refused.
    for (const char* name : {"../escape", "a/b", "", ".hidden", "with space"}) {
        Answers a;
        Open(w, s, name, a);
        EXPECT_EQ(a.status, SavedGameStatus::BadInputError) << name;
    }
    // From the savedgames folder, "../escape" would have landed here.
    EXPECT_FALSE(engine::files::Exists(w->DataPath("escape.json")));
    s.SetSignedIn(false);
    Answers a;
    Open(w, s, "zdlCloudSave", a);
    EXPECT_EQ(a.status, SavedGameStatus::AuthenticationError);
    bool answered = false;
    s.SignIn([&](bool ok) { answered = ok; });
    w.Frames(1);
    EXPECT_TRUE(answered && s.IsSignedIn());
}

}  // namespace
