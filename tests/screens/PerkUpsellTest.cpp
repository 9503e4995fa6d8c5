// The perk upsell on the booted game, opened as the get-ready sheet opens it
// after the run start: the reveal, buying, the respin, the start layers and
// head starts, the automatic continue, the pass-through runs and the day's
// leaderboard on the loading page.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "economy/CInventoryManager.h"
#include "economy/CPerk.h"
#include "economy/CPerksManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/services/GameServices.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CCareerManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuEntryLoading.h"
#include "screens/CMenuEntryUpsell.h"
#include "screens/CMenuEntryUpsellItemButton.h"
#include "skater/CSkater.h"
#include "support/CareerFixtures.h"
#include "support/GameWorld.h"
#include "ui/CMenuEntry.h"
#include "ui/CMenuFooter.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuManager.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::CCareerManager;
using zandrel::CEndlessManager;
using zandrel::CGame;
using zandrel::CMenuEntry;
using zandrel::CMenuManager;
using zandrel::CSoundManager;
using zandrel::testing::GameWorld;
using Offer = zandrel::CMenuEntryUpsellItemButton;
using Page = zandrel::CMenuEntryUpsell;

// Turns the page's times into frame counts: half a second is 30 frames.
constexpr int kFrames = 60;  // frames a second

// Opens the upsell for a chosen mode and spot, then drives it frame by frame. Purchases are
// checked on both sides: what the page shows, and what the purse, the perks manager, the skater
// and the endless manager hold.
class PerkUpsell : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // With the flag set the page passes straight on to loading and makes no offers.
        game().BypassEntryMenus = false;
        // One city: three training spots and two more.
        career().Cities = {zandrel::testing::OpenCity("Harbour", 5)};
        // Enough for all that the tests buy, so a refusal has some other cause unless a test
        // empties the purse itself.
        coins() = 100000;
    }
    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *game().MenuManager; }
    CCareerManager& career() { return *game().CareerManager; }
    CEndlessManager& endless() { return *game().EndlessManager; }
    zandrel::CPerksManager& perksManager() { return *game().PerksManager; }
    // A reference, so that a test can set the purse as well as read it.
    int& coins() { return game().InventoryManager->coins; }
    Page& page() { return *menus().menuEntry->menuEntryUpsell; }
    zandrel::CMenuFooter& footer() { return *menus().menuFooter; }
    zandrel::CMenuEntryLoading& loading() { return *menus().menuEntry->menuEntryLoading; }
    CMenuEntry::eEntryState entry() { return menus().menuEntry->EntryState(); }

    // The get-ready sheet starts the run, then hands over to the upsell.
    void Open(CGame::eGameMode mode, int spot = 3) {
        // Mode and spot have to be in place before the run starts. Spot 3 is the first after the
        // training spots 0 to 2, which get no offers.
        game().SetGameMode(mode);
        career().CurrentCityIndex = 0;
        career().CurrentSpotIndex = spot;
        game().OnBeginRun();
        // Cleared between the run start and the page, so the counts in the tests cover the page
        // alone.
        g.trace().Clear();
        // Set before the menu changes state, because entering MENU_ENTRY goes to the page named
        // here.
        menus().NextEntryState = CMenuEntry::ENTRY_UPSELL;
        menus().SetState(CMenuManager::MENU_ENTRY);
    }
    void Frames(int n) { g.test().Frames(n); }
    // Past the third reveal, 0.9 s after the spin began.
    void Revealed() {
        // 60 frames are a full second, which leaves a margin of a tenth after the last reveal.
        Frames(kFrames);
        ASSERT_TRUE(page().RandomizingFinished());
    }
    // The index counts the offers in the current list, not the places on screen: after a respin a
    // bought offer has moved to UsedPerks and the others close up.
    Offer& offer(std::size_t i) { return *page().Perks().at(i); }
    // An offer's button can be pressed only from its reveal until its purchase, so a bought offer
    // no longer counts here.
    int RevealedCount(const std::vector<engine::Ref<Offer>>& offers) {
        return static_cast<int>(std::count_if(offers.begin(), offers.end(), [](const auto& o) {
            return o->PurchaseButton->interactable;
        }));
    }
    std::size_t Sound(CSoundManager::eMenuSound sound) {
        // Builds the text of the traced call from the sound's own name, so the count follows a
        // renamed sound.
        return Count("CSoundManager::PlayMenuSound(" + std::string(CSoundManager::NameOf(sound)) +
                     ")");
    }
    // Counts the matching calls since the trace was last cleared, which Open does on every
    // opening.
    std::size_t Count(const std::string& call) { return g.trace().Matching(call).size(); }
    static bool Shown(const engine::Ref<engine::SceneObject>& part) {
        return part && part->activeSelf();
    }
    // A set keeps one entry for equal perks, so a size of 3 proves that the three offers, bought
    // ones included, all differ.
    std::set<int> OnScreen() {
        std::set<int> indices;
        for (const auto* list : {&page().Perks(), &page().UsedPerks()})
            for (const auto& o : *list)
                indices.insert(o->PerkIndex());
        return indices;
    }

    GameWorld g;
};

TEST_F(PerkUpsell, ThreeOffersRevealAPointThreeSecondsApartWhileTheRestSpin) {
    Open(CGame::MODE_ENDLESS);
    ASSERT_EQ(page().UpsellState(), Page::UPSELL_OPEN);
    ASSERT_EQ(page().Perks().size(), 3u);
    EXPECT_EQ(Sound(CSoundManager::PERKSPIN_START), 1u);
    EXPECT_FALSE(Shown(footer().okButton)) << "GO waits for the last reveal";
    EXPECT_FALSE(Shown(footer().upsellPanel));
    // Frame by frame: reveals about 0.3 s, 0.6 s and 0.9 s in (each 0.3 s after
    // the frame of the one before); the offers on screen never repeat a perk,
    // and the unrevealed ones spin.
    std::set<int> lastSlotPerks;
    // A reveal every 0.3 s falls near frames 18, 36 and 54. Each is checked just before and just
    // after, at 17 and 21 for the first, which leaves room for the frame or so that each wait may
    // add.
    const struct {
        int frame;
        int revealed;
    } steps[] = {{17, 0}, {21, 1}, {35, 1}, {39, 2}, {53, 2}, {57, 3}};
    int frame = 0;
    for (const auto& step : steps) {
        // The frame count carries on from step to step, so the loop runs 57 frames in all and not
        // the sum of the steps.
        for (; frame < step.frame; ++frame) {
            Frames(1);
            EXPECT_EQ(OnScreen().size(), 3u) << "frame " << frame;
            lastSlotPerks.insert(offer(2).PerkIndex());
        }
        EXPECT_EQ(RevealedCount(page().Perks()), step.revealed) << "after frame " << step.frame;
    }
    // Three or more different perks in the last place show that it really spun, and did not just
    // swap once.
    EXPECT_GT(lastSlotPerks.size(), 2u) << "the last offer changes while it spins";
    EXPECT_TRUE(page().RandomizingFinished());
    EXPECT_EQ(Count("CSoundManager::DoSoundTrigger(COIN)"), 3u) << "a coin per reveal";
    EXPECT_EQ(Sound(CSoundManager::PERKSPIN_SHOW01), 1u);
    EXPECT_EQ(Sound(CSoundManager::PERKSPIN_SHOW02), 1u);
    EXPECT_EQ(Sound(CSoundManager::PERKSPIN_SHOW03), 1u);
    EXPECT_TRUE(Shown(footer().okButton));
    EXPECT_TRUE(Shown(footer().upsellPanel));
    const int perk = offer(0).PerkIndex();
    const zandrel::CPerk& cost = *perksManager().GetPerk(perk);
    EXPECT_EQ(offer(0).PerkCost->text(), std::to_string(cost.UseCost()));
    // The text begins with the perk's name on a line of its own; the cut at the name's length plus
    // one compares that line with its break and leaves the rest open.
    EXPECT_EQ(offer(0).PerkText->text().substr(0, cost.Name.size() + 1), cost.Name + "\n");
    // Five seconds are far longer than the half second after which a finished purchase moves on.
    Frames(5 * kFrames);
    EXPECT_EQ(page().UpsellState(), Page::UPSELL_OPEN) << "nothing bought: no continue by itself";
}

TEST_F(PerkUpsell, EveryPurchaseBeforeTheRevealEndsIsRefusedAndCostsNothing) {
    Open(CGame::MODE_ENDLESS);
    // Two frames in, no offer has been revealed and the purse could pay for all four tries.
    Frames(2);
    const int before = coins();
    offer(0).btnPurchase();
    page().BuyRespin();
    page().btnBuyPermanentPerk(Page::HEADSTART);
    page().btnBuyPermanentPerk(Page::START_ROOFTOPS);
    // One denial for each of the four calls. The start layer is refused as well, although it costs
    // nothing.
    EXPECT_EQ(Sound(CSoundManager::BTN_DENY), 4u);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(perksManager().usedPerkIndex, 0);
    EXPECT_EQ(endless().StartLayer, CEndlessManager::STREETS);
    EXPECT_EQ(game().skater->StartSpeedIndex(), 0);
    // A refused purchase must not ask for a save on leaving either.
    EXPECT_FALSE(page().SaveOnExit());
}

TEST_F(PerkUpsell, ARespinKeepsTheBoughtOfferAndNeverOffersItsPerkAgain) {
    Open(CGame::MODE_ENDLESS);
    Revealed();
    // Holds its own reference, since the respin takes this offer out of the list it was read from.
    engine::Ref<Offer> bought = page().Perks()[1];
    const int perk = bought->PerkIndex();
    const int price = perksManager().GetPerk(perk)->UseCost();
    int purse = coins();
    bought->btnPurchase();
    EXPECT_EQ(coins(), purse - price);
    EXPECT_TRUE(bought->Purchased());
    EXPECT_FALSE(bought->PurchaseButton->interactable);
    EXPECT_EQ(Sound(CSoundManager::BUY_PERK1), 1u);
    EXPECT_EQ(perksManager().ActivePerks[0], perk);
    // Three places less the one bought: the number of offers the respin will draw.
    EXPECT_EQ(page().RemainingDisplayedPerks(), 2);

    purse = coins();
    // Read before the respin, so the check uses the price that stood when it was bought.
    const int respin = perksManager().GetRespinCost();
    page().BuyRespin();
    EXPECT_EQ(coins(), purse - respin);
    EXPECT_EQ(Sound(CSoundManager::BUY_WITHCOINS), 1u);
    EXPECT_FALSE(Shown(footer().okButton)) << "GO hides while the respin spins";
    ASSERT_EQ(page().UsedPerks().size(), 1u);
    EXPECT_EQ(page().UsedPerks()[0].get(), bought.get()) << "the bought offer stays on screen";
    EXPECT_TRUE(bought->gameObject().activeSelf());
    ASSERT_EQ(page().Perks().size(), 2u);
    // The fresh offers take the two places left free and must not land on the bought one.
    EXPECT_NE(offer(0).Slot, bought->Slot);
    EXPECT_NE(offer(1).Slot, bought->Slot);
    // The bought perk has left the pool from which the spin draws, which is what keeps it from
    // coming up in the frames below.
    EXPECT_EQ(std::count(page().AvailablePerkIndices().begin(), page().AvailablePerkIndices().end(),
                         perk),
              0);
    for (int frame = 0; frame < kFrames; ++frame) {
        Frames(1);
        for (const auto& o : page().Perks())
            EXPECT_NE(o->PerkIndex(), perk) << "frame " << frame;
    }
    EXPECT_TRUE(page().RandomizingFinished());
    EXPECT_EQ(RevealedCount(page().Perks()), 2);
    // The counts cover both spins. The first played 01, 02 and 03, the respin 01 and 03, which
    // makes 2, 1 and 2.
    EXPECT_EQ(Sound(CSoundManager::PERKSPIN_SHOW01), 2u);
    EXPECT_EQ(Sound(CSoundManager::PERKSPIN_SHOW02), 1u) << "two fresh slots: one, then the last";
    EXPECT_EQ(Sound(CSoundManager::PERKSPIN_SHOW03), 2u);

    // Without the coins a respin changes nothing.
    coins() = 0;
    page().BuyRespin();
    // Still finished: the refused respin has not started a new spin, so GO and the offers stay
    // usable.
    EXPECT_TRUE(page().RandomizingFinished());
    EXPECT_EQ(Sound(CSoundManager::COINS_UPSELL), 1u);
}

TEST_F(PerkUpsell, ACareerRunGoesOnHalfASecondAfterTheThirdPerk) {
    Open(CGame::MODE_CAREER);
    ASSERT_EQ(page().UpsellState(), Page::UPSELL_OPEN);
    EXPECT_TRUE(Shown(page().CareerPerksHeader));
    EXPECT_FALSE(Shown(page().PermanentPerksPanel));
    Revealed();
    std::vector<int> bought;
    // The list keeps its three offers through the purchases, so the indices stay valid; only a
    // respin or the close rearranges it.
    for (std::size_t i = 0; i < 3; ++i) {
        bought.push_back(offer(i).PerkIndex());
        offer(i).btnPurchase();
    }
    EXPECT_EQ(Sound(CSoundManager::BUY_PERK2), 1u);
    EXPECT_EQ(Sound(CSoundManager::BUY_PERK3), 1u);
    EXPECT_FALSE(Shown(footer().upsellPanel)) << "nothing left to respin";
    // 30 - 3 = 27 frames are 0.45 s, just short of the half second; the four after them make 31
    // and pass it.
    Frames(kFrames / 2 - 3);
    EXPECT_EQ(entry(), CMenuEntry::ENTRY_UPSELL);
    Frames(4);
    EXPECT_EQ(entry(), CMenuEntry::ENTRY_LOADING);
    // The automatic continue takes the same way out as the GO button, and takes it once.
    EXPECT_EQ(Count("CMenuEntryUpsell::btnOk"), 1u);
    EXPECT_EQ(Count("CSaveManager::SaveGame"), 1u) << "paid for: saved on leaving";
    EXPECT_TRUE(page().Perks().empty());
    EXPECT_TRUE(page().UsedPerks().empty());
    // The run start came before the page, so the perks last into the run.
    EXPECT_EQ(perksManager().usedPerkIndex, 3);
    // The slots fill in the order of buying.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(perksManager().ActivePerks[static_cast<std::size_t>(i)],
                  bought[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(perksManager().IsPro());
    const zandrel::CMenuHud& hud = *zandrel::HudOf(&game());
    EXPECT_TRUE(std::all_of(hud.UsedPerks.begin(), hud.UsedPerks.end(),
                            [](const auto& icon) { return icon->gameObject().activeSelf(); }));
}

TEST_F(PerkUpsell, AnEndlessRunWaitsForAHeadStartBeforeGoingOnByItself) {
    Open(CGame::MODE_ENDLESS);
    Revealed();
    for (std::size_t i = 0; i < 3; ++i)
        offer(i).btnPurchase();
    // In an endless run three bought perks are not enough to go on: a head start can still be
    // bought.
    Frames(3 * kFrames);
    EXPECT_EQ(entry(), CMenuEntry::ENTRY_UPSELL) << "no head start yet";
    // The head start completes the purchases, and the half second counts from here.
    page().btnBuyPermanentPerk(Page::HEADSTART);
    Frames(kFrames / 2 - 3);
    EXPECT_EQ(entry(), CMenuEntry::ENTRY_UPSELL);
    Frames(4);
    EXPECT_EQ(entry(), CMenuEntry::ENTRY_LOADING);
    EXPECT_EQ(game().skater->StartSpeedIndex(), 1);
}

TEST_F(PerkUpsell, ASecondHeadStartIsRefusedAndNotPaidFor) {
    Open(CGame::MODE_ENDLESS);
    EXPECT_EQ(page().PermanentPerkUseCosts[0]->text(), "300");
    EXPECT_EQ(page().PermanentPerkUseCosts[1]->text(), "500");
    EXPECT_TRUE(Shown(page().PermanentPerksPanel));
    EXPECT_FALSE(Shown(page().CareerPerksHeader));
    Revealed();
    // Taken after the reveal and before the first purchase, so the 300 below is the price of the
    // head start alone.
    const int purse = coins();
    page().btnBuyPermanentPerk(Page::HEADSTART);
    EXPECT_EQ(coins(), purse - 300);
    EXPECT_EQ(Sound(CSoundManager::BUY_HEADSTART), 1u);
    EXPECT_EQ(game().skater->StartSpeedIndex(), 1);
    // Either head start uses up the one allowed, so both buttons go, but only the panel of the one
    // bought appears.
    EXPECT_FALSE(Shown(page().PermanentPerkPurchaseButtons[0]));
    EXPECT_FALSE(Shown(page().PermanentPerkPurchaseButtons[1]));
    EXPECT_TRUE(Shown(page().PermanentPerkPurchasedPanels[0]));
    // The handler is called directly, as the hidden buttons could no longer be pressed. It has to
    // refuse the other head start as well as the same one again.
    for (int second : {Page::DOUBLE_HEADSTART, Page::HEADSTART}) {
        SCOPED_TRACE(second);
        page().btnBuyPermanentPerk(second);
        EXPECT_EQ(coins(), purse - 300);
        EXPECT_EQ(game().skater->StartSpeedIndex(), 1);
        EXPECT_FALSE(Shown(page().PermanentPerkPurchasedPanels[1]));
    }
    EXPECT_EQ(Sound(CSoundManager::BTN_DENY), 2u);
    EXPECT_EQ(Sound(CSoundManager::BUY_DOUBLEHEADSTART), 0u);
    // The refused calls return before the handler writes its trace, so only the accepted one is
    // counted.
    EXPECT_EQ(Count("CMenuEntryUpsell::btnBuyPermanentPerk"), 1u);
}

// Back on the get-ready sheet (a retry, or the sheet opened again) the run
// starts over, and so does the page: fresh offers, no perk or head start kept.
TEST_F(PerkUpsell, ASecondOpeningStartsAfresh) {
    Open(CGame::MODE_ENDLESS);
    Revealed();
    // The first opening buys a perk, a respin and a head start, so that each has something the
    // second opening must not keep.
    offer(0).btnPurchase();
    page().BuyRespin();
    Revealed();
    page().btnBuyPermanentPerk(Page::HEADSTART);
    footer().btnOk();
    ASSERT_EQ(entry(), CMenuEntry::ENTRY_LOADING);
    EXPECT_TRUE(page().Perks().empty());
    EXPECT_TRUE(page().UsedPerks().empty());
    g.test().Frames(1);  // the closed page's offers are gone at the frame's end

    Open(CGame::MODE_ENDLESS);
    EXPECT_EQ(perksManager().usedPerkIndex, 0) << "the run start emptied the slots";
    // The full count again, although the first opening had used up one offer.
    EXPECT_EQ(page().RemainingDisplayedPerks(), 3);
    EXPECT_EQ(page().AvailablePerkIndices().size(), 8u);
    EXPECT_EQ(page().Perks().size(), 3u);
    EXPECT_TRUE(page().UsedPerks().empty());
    // The panel holds only the new offers; had the old ones stayed under it, there would be more
    // than three.
    EXPECT_EQ(page().perksPanel->childCount(), 3);
    EXPECT_FALSE(zandrel::HudOf(&game())->UsedPerks[0]->gameObject().activeSelf());
    EXPECT_TRUE(Shown(page().PermanentPerkPurchaseButtons[1]));
    EXPECT_FALSE(Shown(page().PermanentPerkPurchasedPanels[0]));
    Revealed();
    const int purse = coins();
    page().btnBuyPermanentPerk(Page::DOUBLE_HEADSTART);
    EXPECT_EQ(coins(), purse - 500) << "one head start per opening, not per save";
    // The double head start gives speed index 2 and replaces the 1 left by the first opening.
    EXPECT_EQ(game().skater->StartSpeedIndex(), 2);
}

TEST_F(PerkUpsell, TheStartLayersAreFreeAndTheLastChoiceHolds) {
    Open(CGame::MODE_ENDLESS);
    Revealed();
    // Streets are the layer chosen at the opening. The backgrounds are indexed by purchase, with
    // streets at 0 and rooftops at 2.
    EXPECT_EQ(page().PermanentPerkBgs[0]->color, page().PermanentPerkBgSelected);
    const int purse = coins();
    page().btnBuyPermanentPerk(Page::START_ROOFTOPS);
    EXPECT_EQ(endless().StartLayer, CEndlessManager::ROOFTOPS);
    EXPECT_EQ(page().PermanentPerkBgs[2]->color, page().PermanentPerkBgSelected);
    // The layers exclude each other, so every choice has to take the mark off the one before.
    EXPECT_EQ(page().PermanentPerkBgs[0]->color, page().PermanentPerkBgUnselected);
    page().btnBuyPermanentPerk(Page::START_STREETS);
    EXPECT_EQ(endless().StartLayer, CEndlessManager::STREETS);
    EXPECT_EQ(page().PermanentPerkBgs[0]->color, page().PermanentPerkBgSelected);
    EXPECT_EQ(page().PermanentPerkBgs[2]->color, page().PermanentPerkBgUnselected);
    EXPECT_EQ(coins(), purse);
    EXPECT_EQ(Sound(CSoundManager::BUY_ROOFTOPS), 1u);
    // Choosing the streets plays this sound too; the subways have not been chosen at this point.
    EXPECT_EQ(Sound(CSoundManager::BUY_SUBWAYS), 1u);
    page().btnBuyPermanentPerk(Page::START_SUBWAYS);
    footer().btnOk();
    EXPECT_EQ(entry(), CMenuEntry::ENTRY_LOADING);
    EXPECT_EQ(Sound(CSoundManager::BTN_ACCEPT), 1u);
    EXPECT_EQ(Count("CSaveManager::SaveGame"), 1u) << "a layer choice is saved at the close";
    // The choice sets StartLayer only; by the time the page has closed it has become the layer the
    // run is on.
    EXPECT_EQ(endless().CurrentLayer, CEndlessManager::SUBWAYS);
    EXPECT_FALSE(Shown(footer().upsellPanel));
}

TEST_F(PerkUpsell, TrainingSpotsAndBypassedRunsPassStraightOnToLoading) {
    const struct {
        const char* name;
        int spot;
        bool bypass;
    } rows[] = {{"training spot", 1, false}, {"bypassed run", 3, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        zandrel::CMenuHud& hud = *zandrel::HudOf(&game());
        // Lights an icon beforehand, since the check that the page clears it would prove nothing
        // on an icon that was already off.
        hud.SetPerk(0);
        // Set before Open, because the page decides as it opens whether to pass the run on.
        game().BypassEntryMenus = row.bypass;
        Open(CGame::MODE_CAREER, row.spot);
        EXPECT_EQ(entry(), CMenuEntry::ENTRY_LOADING);
        EXPECT_EQ(Count("CMenuEntryUpsell::SetState(UPSELL_OPEN)"), 0u) << "never open";
        EXPECT_EQ(Count("CMenuEntryUpsell::btnOk"), 1u);
        // A training spot leaves with the accept sound, a bypassed run silently.
        EXPECT_EQ(Sound(CSoundManager::BTN_ACCEPT), row.bypass ? 0u : 1u);
        // Nothing was bought or chosen, so the close has no reason to write the save.
        EXPECT_EQ(Count("CSaveManager::SaveGame"), 0u);
        EXPECT_FALSE(hud.UsedPerks[0]->gameObject().activeSelf()) << "HUD perk icons cleared";
        EXPECT_TRUE(page().Perks().empty());
    }
}

TEST_F(PerkUpsell, WithoutItsOfferTemplateThePageSaysSoAndStillGoesOn) {
    // Removed after the boot and before the opening, so the page fails only when it tries to make
    // its offers.
    page().perkPrefab.reset();
    // Listens from before the opening, as the message is written during it.
    engine::LogCapture log;
    Open(CGame::MODE_ENDLESS);
    EXPECT_TRUE(log.Contains("CAN'T INSTANTIATE: perk offer"));
    EXPECT_TRUE(page().Perks().empty());
    EXPECT_TRUE(Shown(footer().okButton)) << "nothing to reveal: GO at once";
    // GO must still lead on, or a missing template would hold the player on this page.
    footer().btnOk();
    EXPECT_EQ(entry(), CMenuEntry::ENTRY_LOADING);
}

TEST_F(PerkUpsell, TheLoadingPageShowsTheDaysTopCombos) {
    auto* services = g->GetSystem<engine::LocalGameServices>();
    ASSERT_TRUE(services);
    services->SetSignedIn(true);
    const std::string board =
        game().RewardManager->socialLeaderboardsAndroid[zandrel::CRewardManager::COMBO];
    // The scores are in place before the opening, because the page asks for the board at that
    // moment.
    services->AddRemoteScore(board, {"u1", 12345, 0}, "Kit");
    services->AddRemoteScore(board, {"u2", 7, 0}, "Sev");
    // The sizes are asserted before any row is indexed; a shorter list ends the test here instead
    // of reading past its end.
    ASSERT_EQ(loading().SocialLeaderboardNameTexts.size(), 10u);
    ASSERT_EQ(loading().SocialLeaderboardScoreTexts.size(), 10u);
    ASSERT_EQ(loading().SocialLeaderboardIndicators.size(), 10u);
    Open(CGame::MODE_ENDLESS);
    // The board is asked for while the upsell is still on screen, so the loading page can have its
    // rows by the time it shows.
    EXPECT_EQ(Count("CRewardManager::LoadSocialLeaderboard(TopScores, Daily, COMBO, 10)"), 1u)
        << "top scores, daily, the combo board, ten rows";
    // The answer does not come within the call; a few frames let it arrive and fill the rows.
    Frames(3);
    // The rows follow the scores from the highest down, with the rank added in front of the name
    // and thousands separated in the score.
    EXPECT_EQ(loading().SocialLeaderboardNameTexts[0]->text(), "(1) Kit:");
    EXPECT_EQ(loading().SocialLeaderboardScoreTexts[0]->text(), "12,345");
    EXPECT_EQ(loading().SocialLeaderboardNameTexts[1]->text(), "(2) Sev:");
    EXPECT_EQ(loading().SocialLeaderboardScoreTexts[1]->text(), "7");
    // Only two scores exist, so the remaining rows show a placeholder name and a zero.
    EXPECT_EQ(loading().SocialLeaderboardNameTexts[2]->text(), "---");
    EXPECT_EQ(loading().SocialLeaderboardScoreTexts[9]->text(), "0");
}

}  // namespace
