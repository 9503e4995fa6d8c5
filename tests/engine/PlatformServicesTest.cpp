/*
 * Drives the engine's desktop service implementations through a TestWorld and checks both what
 * they answer in memory and what they leave on disk. Analytics, attribution and the offerwall are
 * judged by the JSON-lines files in the world's data folder, notifications by a store read back
 * after a restart. Log text is checked through a LogCapture created before the calls under test.
 * Callbacks from the offerwall need a frame to run, so its test steps the world between asking and
 * checking.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/Browser.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/Offerwall.h"
#include "support/TestWorld.h"

namespace {

using zandrel::testing::TestWorld;

// Reads the whole file and parses it one line at a time. A file that can't be read counts as empty
// text and gives no entries, so callers assert the size before they index. A line that isn't valid
// JSON, a blank one included, makes parse throw and fails the test.
std::vector<nlohmann::json> JsonLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::istringstream in(engine::files::ReadAll(path).value_or(""));
    std::string line;
    while (std::getline(in, line))
        out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(PlatformServices, TheInterfacesFindTheLocalStandIns) {
    TestWorld w;
    // Looking a service up by its interface and by its concrete class must give the same object;
    // two separate instances would split the recorded state between callers.
    EXPECT_EQ(w->GetSystem<engine::Analytics>(), w->GetSystem<engine::LocalAnalytics>());
    EXPECT_EQ(w->GetSystem<engine::Browser>(), w->GetSystem<engine::DesktopBrowser>());
    EXPECT_NE(w->GetSystem<engine::Offerwall>(), nullptr);
}

TEST(Analytics, KeepsOneJsonLinePerEvent) {
    TestWorld w;
    auto& analytics = *w->GetSystem<engine::Analytics>();
    analytics.LogEvent("app_launch", {{"app_version", "2.0.0"}, {"platform", "LinuxPlayer"}});
    analytics.CustomEvent("systemReqNotMet", {{"systemMemorySize", 512}});
    // An event without parameters must still write a "params" member: the lines are const below,
    // and reading a missing key from a const JSON object is not allowed.
    analytics.LogEvent("offerwall_close");
    const auto lines = JsonLines(w->DataPath("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["kind"], "sdk");
    EXPECT_EQ(lines[0]["params"]["platform"], "LinuxPlayer");
    EXPECT_EQ(lines[1]["kind"], "custom");
    EXPECT_EQ(lines[1]["params"]["systemMemorySize"], 512);
    EXPECT_TRUE(lines[2]["params"].empty());
}

TEST(Attribution, SendsOnlySixCharacterTokens) {
    TestWorld w;
    auto& attribution = *w->GetSystem<engine::LocalAttribution>();
    engine::LogCapture logs;
    attribution.TrackEvent("abc123");
    attribution.TrackRevenue("rev001", 1.99, "USD");
    attribution.TrackEvent("");
    // This token has eight characters. Of the four calls two are kept and two refused, which gives
    // both the event count and the message count below.
    attribution.TrackEvent("toolong7");
    EXPECT_EQ(attribution.events().size(), 2u);
    EXPECT_EQ(logs.Count("not six characters"), 2);
    // The refusal is logged without quoting the token.
    EXPECT_FALSE(logs.Contains("toolong7"));
    const auto lines = JsonLines(w->DataPath("attribution.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["revenue"], 1.99);
}

// The tokens are configuration that is never written down: the record names
// each event by its setting instead.
TEST(Attribution, RecordsTheEventsNameNeverItsToken) {
    TestWorld w;
    auto& attribution = *w->GetSystem<engine::LocalAttribution>();
    const std::string newSave = w->settings().GetString("attribution.newSaveToken");
    // A token of another length would be refused by TrackEvent, and the checks below would then
    // fail for the wrong reason.
    ASSERT_EQ(newSave.size(), 6u);
    attribution.TrackEvent(newSave);
    // This token belongs to no setting the test knows of, so its record is expected to carry the
    // name "unnamed".
    attribution.TrackRevenue("zz9zz9", 0.99, "USD");
    EXPECT_EQ(attribution.Count(newSave), 1);
    const auto lines = JsonLines(w->DataPath("attribution.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    // Compares the whole object, so an extra member, such as one holding the token, fails too.
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "newSave"}}));
    EXPECT_EQ(lines[1].value("event", ""), "unnamed");
    // Searches the raw text rather than parsed fields, so a token is found wherever in the file it
    // was written.
    const std::string text = engine::files::ReadAll(w->DataPath("attribution.jsonl")).value();
    EXPECT_EQ(text.find(newSave), std::string::npos);
    EXPECT_EQ(text.find("zz9zz9"), std::string::npos);
}

TEST(Offerwall, AnswersOnTheNextFrameAndNeverWritesTheKey) {
    TestWorld w;
    auto& offerwall = *w->GetSystem<engine::LocalOfferwall>();
    int connected = 0;
    // Starts at a value the handler is not expected to deliver, so a callback that never ran can't
    // pass for a balance.
    int balance = -1;
    offerwall.SetConnectHandler([&] { ++connected; });
    offerwall.SetCurrencyBalanceHandler([&](const std::string&, int b) { balance = b; });
    offerwall.Connect("secret-key-0123456789");
    // Connect must return before its handler runs; the answer comes only once a frame has been
    // stepped.
    EXPECT_EQ(connected, 0);
    w.Frames(1);
    EXPECT_EQ(connected, 1);
    offerwall.SetBalance(250);
    offerwall.RequestCurrencyBalance();
    w.Frames(1);
    EXPECT_EQ(balance, 250);
    // Looks for the start of the key only, so a shortened key in the file is caught as well.
    EXPECT_EQ(engine::files::ReadAll(w->DataPath("offerwall.jsonl"))->find("secret-key"),
              std::string::npos);

    engine::LogCapture logs;
    engine::LocalOfferwall unkeyed("");
    unkeyed.Connect("");
    EXPECT_TRUE(logs.Contains("no SDK key"));
}

TEST(LocalNotifications, AnIdReplacesItsNotificationAndTheyOutliveARestart) {
    TestWorld w;
    auto* store = w->GetSystem<engine::LocalNotificationStore>();
    const engine::DateTime when(2031, 5, 6, 7, 8);
    store->Schedule({8, when, "Title", "Text", -1});
    store->Schedule({3, when.AddDays(1), "Other", "Other text", -1});
    // Uses id 8 again, so three calls leave two notifications, and id 8 now fires at 09:08 instead
    // of 07:08.
    store->Schedule({8, when.AddHours(2), "Title in French", "Texte", -1});
    ASSERT_EQ(store->scheduled().size(), 2u);
    EXPECT_EQ(store->Find(8)->title, "Title in French");

    w.Restart();
    // The store is looked up again after the restart instead of using the pointer taken before it.
    store = w->GetSystem<engine::LocalNotificationStore>();
    ASSERT_EQ(store->scheduled().size(), 2u);
    EXPECT_EQ(store->Find(8)->fireTime, when.AddHours(2));
    store->Cancel(8);
    EXPECT_FALSE(store->Find(8));
    w.Restart();
    // One of the two entries was cancelled before this second restart, so a count of 1 shows that
    // the cancellation was saved too.
    EXPECT_EQ(w->GetSystem<engine::LocalNotificationStore>()->scheduled().size(), 1u);
}

TEST(LocalNotifications, ADamagedFileStartsEmpty) {
    zandrel::testing::TempDir dir;
    // The array breaks off inside its third element, so the text as a whole is not valid JSON.
    // Even the elements before the break must not be taken over.
    engine::files::WriteAll(dir.File("notifications.json"),
                            "[{\"id\": 8, \"ticks\": -5}, 3, {oops");
    // Must exist before the store, whose constructor reads the file and reports the damage.
    engine::LogCapture logs;
    engine::LocalNotificationStore store(dir.File("notifications.json"));
    EXPECT_TRUE(store.scheduled().empty());
    EXPECT_TRUE(logs.Contains("damaged"));
}

TEST(Browser, OpensOnlyPlainWebAddresses) {
    // Accepted addresses have an http or https scheme in any letter case and a host after it.
    // Refused ones lack the scheme, have another, have an empty host, begin with a dash, or
    // contain a space or control character, 0x7f included.
    const std::pair<const char*, bool> cases[] = {
        {"https://www.example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"", false},
        {"www.example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x7f", false},
        {"ftp://example.com", false},
        {"-https://example.com", false},
    };
    for (const auto& [url, ok] : cases)
        EXPECT_EQ(engine::DesktopBrowser::IsWebAddress(url), ok) << url;
    // The characters are all acceptable here; only the length, 20 + 3000 = 3020, is left to
    // refuse.
    EXPECT_FALSE(engine::DesktopBrowser::IsWebAddress(std::string("https://example.com/") +
                                                      std::string(3000, 'a')));

    // Headless: kept, never launched.
    engine::DesktopBrowser headless(true);
    engine::LogCapture logs;
    EXPECT_TRUE(headless.OpenUrl("https://www.example.com/sponsor"));
    EXPECT_FALSE(headless.OpenUrl("file:///etc/passwd"));
    // A refused address is not added to the list, so only the first call shows.
    EXPECT_EQ(headless.opened(), std::vector<std::string>{"https://www.example.com/sponsor"});
    EXPECT_TRUE(logs.Contains("refused an address"));
    EXPECT_FALSE(logs.Contains("/etc/passwd")) << "addresses stay out of the log";
}

}  // namespace
