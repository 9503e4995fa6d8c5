// The controls help on the game's own template: the 36 trick names and their
// locks from the trick table, the tabs, and the header around it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "screens/CMenuControls.h"
#include "screens/CMenuShop.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "support/GameWorld.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CMenuControls;
using zandrel::CSkaterActionManager;
using zandrel::testing::GameWorld;

// Compares the controls page with the trick table it is filled from, then opens, switches and
// closes it to see that the tabs and the header follow. The fixture boots a full game, so the
// names and locks are those set at start-up. Shown gives the expected tricks of a tab in the same
// order as its text and lock slots, which lets the tests compare them by index. The colours of
// chosen and unchosen tabs are read from the shop page.
class Controls : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.Boot()); }
    CMenuControls& page() { return *g.game().MenuManager->menuControls; }
    CSkaterActionManager& tricks() { return *g.game().SkaterActionManager; }
    // The tricks each tab shows, in slot order.
    std::vector<CSkaterActionManager::eSkaterAction> Shown(int category) {
        using A = CSkaterActionManager;
        switch (category) {
            case 0:
                return {tricks().AssignedFlipTricks.begin(), tricks().AssignedFlipTricks.end()};
            case 1:
                return {tricks().AssignedGrabTricks.begin(), tricks().AssignedGrabTricks.end()};
            case 2:
                return {tricks().AssignedGrindTricks.begin(), tricks().AssignedGrindTricks.end()};
            case 3:
                return {tricks().AssignedSlideTricks.begin(), tricks().AssignedSlideTricks.end()};
            // Flips and rolls have no assigned slots to read, so their four actions are listed
            // here in the order of the page.
            default:
                return {A::ACTION_BACKFLIP, A::ACTION_FRONTFLIP, A::ACTION_BACKROLL,
                        A::ACTION_FRONTROLL};
        }
    }
    GameWorld g;
};

TEST_F(Controls, EveryTabNamesItsSlotsTricksWithALockOnTheOnesNotBought) {
    int names = 0;
    for (int c = 0; c < CMenuControls::kCategories; ++c) {
        const auto& group = page().categories[c];
        const auto actions = Shown(c);
        // Both lists are indexed with the same i below, so a wrong size must stop the test before
        // that.
        ASSERT_EQ(group.texts.size(), actions.size()) << c;
        ASSERT_EQ(group.locks.size(), actions.size()) << c;
        for (std::size_t i = 0; i < actions.size(); ++i) {
            const zandrel::CSkaterAction& row = tricks().GetAction(actions[i]);
            EXPECT_EQ(group.texts[i]->text(), row.DisplayName) << c << "/" << i;
            // Without this, two empty names would count as a match.
            EXPECT_FALSE(row.DisplayName.empty()) << c << "/" << i;
            EXPECT_EQ(group.locks[i]->activeSelf(), !row.Purchased()) << row.DisplayName;
            ++names;
        }
    }
    // Guards against a tab that lost slots on both sides: the sizes would still agree, but the
    // total would drop.
    EXPECT_EQ(names, 36);
    // A trick bought in the shop loses its lock at the shop's refresh.
    const auto grab = tricks().AssignedGrabTricks[2];
    // Flips the purchase instead of setting it, so the lock has to change whichever state the
    // trick started in.
    tricks().GetAction(grab).SetPurchased(!tricks().GetAction(grab).Purchased());
    // The page does not follow the trick table by itself here; this call reads names and locks
    // again.
    page().PostInitialize();
    EXPECT_EQ(page().categories[1].locks[2]->activeSelf(), !tricks().GetAction(grab).Purchased());
}

TEST_F(Controls, OpeningShowsKicktricksHidesTheHeaderAndClosingBringsItBack) {
    engine::SceneObject& header = g.game().MenuManager->menuHeader->gameObject();
    const auto& shop = *g.game().MenuManager->menuShop;
    // The first round closes with tab 3 chosen, so the second proves that opening goes back to tab
    // 0.
    for (int round = 0; round < 2; ++round) {
        // The opening state runs through to open within the same call, so no frames are needed
        // before the checks.
        page().SetState(CMenuControls::CONTROLS_OPENING);
        ASSERT_EQ(page().ControlsState(), CMenuControls::CONTROLS_OPEN);
        EXPECT_FALSE(header.activeSelf());
        EXPECT_TRUE(page().categories[0].panel->activeSelf()) << "whatever was shown last";
        EXPECT_EQ(page().categories[0].button->color, shop.buttonSelectedColor);
        page().btnSelectCategory(3);
        EXPECT_TRUE(page().categories[3].panel->activeSelf());
        EXPECT_FALSE(page().categories[0].panel->activeSelf());
        page().btnCloseControls();
        EXPECT_EQ(page().ControlsState(), CMenuControls::CONTROLS_OFF);
        EXPECT_TRUE(header.activeSelf());
        EXPECT_FALSE(page().gameObject().activeSelf());
    }
    page().SetState(CMenuControls::CONTROLS_OPENING);
    // No tab has index 5, so the choice matches none of them: each panel is hidden and each button
    // takes the unselected colour.
    page().btnSelectCategory(5);
    for (const auto& group : page().categories) {
        EXPECT_FALSE(group.panel->activeSelf());
        EXPECT_EQ(group.button->color, shop.buttonUnselectedColor);
    }
}

}  // namespace
