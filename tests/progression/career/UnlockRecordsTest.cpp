/*
 * Pins down how reward lines are collected during a run and revealed after it. Lines are added to
 * a run list, Sort moves those of known type into a queue, and the reader takes them one by one
 * until none is left. The first two tests use the list alone; the others go through a booted
 * career manager, where the start of a run empties the list and its end does the sorting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "progression/career/CCareerManager.h"
#include "progression/career/CUnlockList.h"
#include "support/GameWorld.h"

namespace {

using zandrel::CUnlock;
using U = CUnlock;

std::shared_ptr<CUnlock> Make(U::eUnlockType type, std::string text = {}) {
    return std::make_shared<CUnlock>(type, std::move(text));
}

// Taking a line removes it, so a second drain without a new Sort returns nothing.
std::vector<std::string> Drain(zandrel::CUnlockList& list) {
    std::vector<std::string> out;
    while (list.HasNext())
        out.push_back(list.GetNext()->Text);
    return out;
}

// Insertion order is mixed on purpose. Types decide the order, and within a type the later line
// leads, so "coin 2" precedes "coin 1" and "B" precedes "A".
TEST(UnlockList, TheRevealGoesByTypeAndTheLaterOfATypeFirst) {
    zandrel::CUnlockList list;
    list.Add(Make(U::UNLOCK_CAREERSPOT, "A"));
    list.Add(Make(U::UNLOCK_HIGHSCORE, "score"));
    list.Add(Make(U::UNLOCK_CAREERSPOT, "B"));
    list.Add(Make(U::UNLOCK_COIN, "coin 1"));
    list.Add(Make(U::UNLOCK_ENDLESSTIERREACHED, "tier"));
    list.Add(Make(U::UNLOCK_COIN, "coin 2"));
    list.Add(Make(U::UNLOCK_ADCOINSMALL, "ad"));
    list.Add(Make(U::UNLOCK_GOTNEWGOALS, "goals"));
    // A null entry is dropped: Drain reads Text from each entry it takes and would crash on one.
    list.Add(nullptr);
    list.Sort("unknown");
    EXPECT_TRUE(list.UnlocksUnlockedThisRun().empty());
    EXPECT_EQ(Drain(list), (std::vector<std::string>{"ad", "score", "tier", "coin 2", "coin 1", "B",
                                                     "A", "goals"}));
    EXPECT_EQ(list.GetNext(), nullptr);
}

TEST(UnlockList, UnknownTypesStayOutOfTheQueueWithALogLine) {
    engine::LogCapture log;
    zandrel::CUnlockList list;
    list.Add(Make(U::UNLOCK_NUMUNLOCKS, "count"));
    list.Add(Make(static_cast<U::eUnlockType>(-3), "negative"));
    list.Add(Make(U::UNLOCK_DRINK, "drink"));
    list.Sort("Career unlocksUnlockedThisRun has unknown unlock types in it");
    // Two lines have unknown types, one at the end marker and one negative, but a sort logs its
    // message once. Both stay behind in the run list, as the size of 2 below shows.
    EXPECT_EQ(log.Count("Career unlocksUnlockedThisRun has unknown unlock types in it"), 1);
    EXPECT_EQ(list.UnlocksUnlockedThisRun().size(), 2u);
    EXPECT_EQ(Drain(list), (std::vector<std::string>{"drink"}));
    // An empty run leaves an empty queue; the next sort replaces the old one.
    list.Reset();
    list.Sort("unknown");
    EXPECT_FALSE(list.HasNext());
}

class CareerUnlocks : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test reaches for the career
    // manager of a game that did not boot.
    void SetUp() override { ASSERT_TRUE(g.Boot()); }
    zandrel::CCareerManager& career() { return *g.game().CareerManager; }
    zandrel::testing::GameWorld g;
};

// The first crate removes "+3!", the second removes "+1!", and the third finds no checks line and
// is simply added. Three crates remain from five added lines.
TEST_F(CareerUnlocks, ATierCrateTakesThePlaceOfTheFirstChecksLine) {
    career().ResetUnlocksUnlockedThisRun();
    career().AddUnlockUnlockedThisRun(Make(U::UNLOCK_BEATCAREERGOALS, "+3!"));
    career().AddUnlockUnlockedThisRun(Make(U::UNLOCK_BEATCAREERGOALS, "+1!"));
    career().AddUnlockUnlockedThisRun(Make(U::UNLOCK_BEATCAREERGOALTIER, "Epic Crate!"));
    career().AddUnlockUnlockedThisRun(Make(U::UNLOCK_BEATCAREERGOALTIER, "Epic Crate!"));
    career().AddUnlockUnlockedThisRun(Make(U::UNLOCK_BEATCAREERGOALTIER, "Epic Crate!"));
    std::vector<std::string> texts;
    for (const auto& u : career().UnlocksUnlockedThisRun())
        texts.push_back(u->Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Epic Crate!", "Epic Crate!", "Epic Crate!"}))
        << "each tier crate removes one checks line while there is one";

    career().OnEndRun();
    EXPECT_TRUE(career().HasUnlocksUnlockedThisRun());
    int revealed = 0;
    while (auto u = career().GetNextUnlockUnlockedThisRun())
        revealed += u->UnlockType == U::UNLOCK_BEATCAREERGOALTIER;
    EXPECT_EQ(revealed, 3);
    EXPECT_FALSE(career().HasUnlocksUnlockedThisRun());
}

// The line added before the run must not come back at its end, so the queue is asked as well as
// the list.
TEST_F(CareerUnlocks, ARunStartEmptiesTheList) {
    career().AddUnlockUnlockedThisRun(Make(U::UNLOCK_HIGHSCORE, "1,000"));
    career().OnBeginRun();
    EXPECT_TRUE(career().UnlocksUnlockedThisRun().empty());
    career().OnEndRun();
    EXPECT_EQ(career().GetNextUnlockUnlockedThisRun(), nullptr);
}

}  // namespace
