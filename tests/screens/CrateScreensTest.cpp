// The crate screens on the booted game: owned crates opened one after the
// other, the cards paid one by one, the chain back to the run's reveal, and
// the crate displays and cards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/CCasItem.h"
#include "economy/CInventoryManager.h"
#include "economy/CPerksManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/rewards/CRewardManager.h"
#include "screens/CMenuCrate.h"
#include "screens/CMenuCrateMain.h"
#include "screens/CMenuCrateObject.h"
#include "screens/CMenuCrateReveal.h"
#include "screens/CMenuCrateReward.h"
#include "screens/CMenuCrateRewards.h"
#include "skater/CSkaterActionManager.h"
#include "skater/DActions.h"
#include "support/GameWorld.h"
#include "ui/CMenuEnd.h"
#include "ui/CMenuFrontEnd.h"
#include "ui/CMenuManager.h"

namespace {

using zandrel::CCrateUnlock;
using zandrel::CGame;
using zandrel::CMenuCrate;
using zandrel::CMenuCrateMain;
using zandrel::CMenuCrateObject;
using zandrel::CMenuCrateReveal;
using zandrel::CMenuCrateReward;
using zandrel::CMenuEnd;
using zandrel::CMenuFrontEnd;
using zandrel::CMenuManager;
using zandrel::CReward;
using zandrel::CRewardManager;
using zandrel::RewardKinds;
using zandrel::testing::GameWorld;

// Each test starts with an empty stock, adds the crates it needs through Own, opens the page
// through the menus and then runs frames. The crate page moves from MAIN to REVEAL and back to
// MAIN for the next crate, or to OFF when it is done.
class CrateScreens : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.Boot());
        // Takes away whatever a new game owns, one crate at a time, so that the tests' stock
        // figures start from zero for every type.
        for (int type = 0; type < CRewardManager::TOTAL; ++type)
            while (inventory().GetNumCratesOrPacks(type) > 0)
                inventory().TakeCrateOrPack(static_cast<CRewardManager::eCrateType>(type));
    }
    CGame& game() { return g.game(); }
    CMenuManager& menus() { return *game().MenuManager; }
    CMenuCrate& crate() { return *menus().menuCrate; }
    CMenuCrateMain& main() { return *crate().menuCrateMain; }
    CMenuCrateReveal& reveal() { return *crate().menuCrateReveal; }
    zandrel::CInventoryManager& inventory() { return *game().InventoryManager; }
    CRewardManager& rewards() { return *game().RewardManager; }
    void Own(CRewardManager::eCrateType type, int n) { inventory().AddCratesOrPacks(type, n); }
    int Stock(int type) { return inventory().GetNumCratesOrPacks(type); }
    // The front end reads the next state when it is entered, so it is set first. Entering again
    // with another stock starts the page anew.
    void OpenFrontEndCrates() {
        menus().NextFrontEndState = CMenuFrontEnd::FRONTEND_CRATES;
        menus().SetState(CMenuManager::MENU_FRONTEND);
    }
    // The game runs at 60 frames a second here, so 0.5 seconds is 30 frames; a fraction of a frame
    // is dropped.
    void Seconds(double s) { g.test().Frames(static_cast<int>(s * 60.0)); }
    // Runs the game until the condition holds, for up to ten seconds. Callers assert the result,
    // so a state that never comes fails the test instead of hanging it.
    template <class F>
    bool WaitFor(F done) {
        return g.RunUntil(done, 10.0);
    }
    std::size_t Count(const std::string& call) { return g.trace().Matching(call).size(); }
    // One crate of the front end: drop-in, reveal, take, every card paid.
    void OpenOne() {
        // The crate has to finish dropping in before the reveal button is pressed.
        ASSERT_TRUE(WaitFor([&] { return main().State() == CMenuCrateMain::OPEN; }));
        main().btnReveal();
        ASSERT_EQ(crate().State(), CMenuCrate::REVEAL);
        reveal().btnTakeRewards();
        // The take press is remembered while the lid opens and the cards are paid over several
        // frames, so the end is awaited. The page may then be in MAIN with the next crate or OFF,
        // hence the test for leaving REVEAL.
        ASSERT_TRUE(WaitFor([&] { return crate().State() != CMenuCrate::REVEAL; }));
    }

    GameWorld g;
};

TEST_F(CrateScreens, OwnedCratesOpenInTypeOrderThenTheMainMenuReturns) {
    Own(CRewardManager::CRATEPACK_RARE, 1);
    Own(CRewardManager::CRATE_COMMON, 2);
    OpenFrontEndCrates();
    ASSERT_EQ(crate().State(), CMenuCrate::MAIN);
    EXPECT_EQ(crate().CrateType, CRewardManager::CRATEPACK_RARE) << "the shipment comes first";
    // The display shown is the one at the index of the crate's type, and the rare shipment is type
    // 1. The loop below checks that the other five stay off.
    EXPECT_EQ(main().currentCrateObject(), game().crates.CrateMenuObjects[1].get());
    EXPECT_EQ(main().currentCrateObject()->State(), CMenuCrateObject::ENTERING);
    for (int type = 0; type < 6; ++type) {
        if (type == 1) continue;
        EXPECT_EQ(game().crates.CrateMenuObjects[type]->State(), CMenuCrateObject::OFF);
    }

    std::vector<int> opened;
    // Crates can pay out further crates, so the number of rounds is not known beforehand. The
    // guard ends the loop after 40, and the checks after it then fail on the state or the stock.
    for (int guard = 0; guard < 40 && crate().State() == CMenuCrate::MAIN; ++guard) {
        // Read before opening, because the page moves on to the type of the next crate once this
        // one is paid.
        const int type = crate().CrateType;
        // The limit below depends on the type. For the rare shipment, 1 before allows at most 0
        // after. For the others up to 100 won crates are let through, so 2 before allows 101.
        const int before = Stock(type);
        opened.push_back(type);
        // Cleared in every round, so the counts below belong to this crate alone.
        g.trace().Clear();
        OpenOne();
        EXPECT_EQ(Count("CRewardManager::SetCrateRewards"), 1u);
        EXPECT_GE(Count("CSaveManager::SaveGame"), 1u) << "saved after every crate";
        // What the crate paid may add more of a type; the crate itself left once.
        EXPECT_LE(Stock(type), before - 1 + (type == 1 ? 0 : 100));
    }
    // One shipment and two crates were given; any crate won on the way comes on top of these
    // three.
    ASSERT_GE(opened.size(), 3u);
    EXPECT_EQ(opened.front(), CRewardManager::CRATEPACK_RARE);
    // The stock must be empty for every type, which includes the crates won while opening.
    for (int type = 0; type < 6; ++type)
        EXPECT_EQ(Stock(type), 0) << type;
    EXPECT_EQ(crate().State(), CMenuCrate::OFF);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    EXPECT_FALSE(game().crates.CratesParent->activeSelf());
}

TEST_F(CrateScreens, CardCountsFollowTheCrateType) {
    // clang-format off
    const struct { CRewardManager::eCrateType type; std::size_t cards; } rows[] = {
        {CRewardManager::CRATE_COMMON,     1},
        {CRewardManager::CRATE_RARE,       2},
        {CRewardManager::CRATE_EPIC,       3},
        {CRewardManager::CRATEPACK_COMMON, 3},
    };
    // clang-format on
    for (const auto& row : rows) {
        Own(row.type, 1);
        OpenFrontEndCrates();
        ASSERT_TRUE(WaitFor([&] { return main().State() == CMenuCrateMain::OPEN; }));
        g.trace().Clear();
        main().btnReveal();
        // The trace holds the arguments too: number of cards, then crate type. An epic crate has 3
        // cards and is type 3, so its call reads SetCrateRewards(3, 3).
        EXPECT_EQ(Count("CRewardManager::SetCrateRewards(" + std::to_string(row.cards) + ", " +
                        std::to_string(static_cast<int>(row.type)) + ")"),
                  1u)
            << row.type;
        EXPECT_EQ(reveal().CurrentCrateRewards().size(), row.cards);
        EXPECT_EQ(game().crates.CrateMenuObjects[row.type]->State(), CMenuCrateObject::OPENING);
        // Leaves the reveal with its cards untaken, so the next row can open the page from the
        // start.
        menus().SetState(CMenuManager::MENU_FRONTEND);
    }
}

TEST_F(CrateScreens, OneTakePressTakesTheCardsAThirdOfASecondApartAndPaysEachOnce) {
    Own(CRewardManager::CRATE_EPIC, 1);
    OpenFrontEndCrates();
    ASSERT_TRUE(WaitFor([&] { return main().State() == CMenuCrateMain::OPEN; }));
    // Taken before the reveal, so coins paid at any point from there on show up in the difference.
    const int coins = inventory().Coins();
    main().btnReveal();
    // The crate leaves at the reveal, before any card is taken. From here on it exists only as the
    // rewards drawn from it.
    EXPECT_EQ(Stock(CRewardManager::CRATE_EPIC), 0) << "the crate left the stock";
    reveal().btnTakeRewards();  // pressed while the lid still opens: remembered
    reveal().btnTakeRewards();  // a second press changes nothing
    ASSERT_TRUE(WaitFor([&] { return reveal().State() == CMenuCrateReveal::OPEN; }));
    int expected = 0;
    // The sum comes from the rewards actually drawn, so the test holds for any draw. Cards of
    // other kinds add nothing and must leave the coins alone.
    for (const CReward& r : rewards().CrateRewards)
        if (r.Type == CRewardManager::REWARD_COIN || r.Type == CRewardManager::REWARD_COINLARGE)
            expected += r.Value;
    std::vector<double> takes;
    // Steps one frame at a time and notes each frame in which the number of takes rises. The limit
    // of 120 frames is two seconds, well above the 0.6 seconds between the first and third card.
    for (int frame = 0; frame < 120 && crate().State() == CMenuCrate::REVEAL; ++frame) {
        const std::size_t before = Count("CMenuCrateReward::TakeReward");
        g.test().Frames(1);
        if (Count("CMenuCrateReward::TakeReward") > before) takes.push_back(frame / 60.0);
    }
    // Must be fatal, as the next lines index the list. Two cards taken in the same frame would
    // make one entry and fail here.
    ASSERT_EQ(takes.size(), 3u);
    // 0.3 seconds is 18 frames, and the tolerance allows about 3 frames either way.
    EXPECT_NEAR(takes[1] - takes[0], 0.3, 0.05);
    EXPECT_NEAR(takes[2] - takes[1], 0.3, 0.05);
    EXPECT_EQ(Count("CRewardManager::openReward"), 3u) << "each card paid once";
    EXPECT_EQ(inventory().Coins(), coins + expected);
    // Paying a card again pays nothing.
    EXPECT_TRUE(rewards().OpenCrateReward(0));
    // The repeated call on card 0 reports success, yet the balance stays the same, so paying is
    // tied to the card and not to the number of calls.
    EXPECT_EQ(inventory().Coins(), coins + expected);
}

TEST_F(CrateScreens, NothingOwnedClosesAtOnceAndAnEmptyStockOpensNothing) {
    OpenFrontEndCrates();
    EXPECT_EQ(crate().State(), CMenuCrate::OFF);
    EXPECT_EQ(menus().menuFrontEnd->FrontEndState(), CMenuFrontEnd::FRONTEND_MAIN);
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(CRATES_CLOSE)"), 1u) << "CRATES_CLOSE";

    // The last crate is opened from another screen while this one waits.
    Own(CRewardManager::CRATE_RARE, 1);
    OpenFrontEndCrates();
    ASSERT_TRUE(WaitFor([&] { return main().State() == CMenuCrateMain::OPEN; }));
    // Empties the stock behind the open page, which still shows the crate as ready.
    inventory().TakeCrateOrPack(CRewardManager::CRATE_RARE);
    g.trace().Clear();
    main().btnReveal();
    // The stock is what counts at the press, not what the page shows: no rewards are drawn, the
    // state stays and the stock does not go below zero.
    EXPECT_EQ(crate().State(), CMenuCrate::MAIN) << "refused";
    EXPECT_EQ(Count("CRewardManager::SetCrateRewards"), 0u);
    EXPECT_EQ(Stock(CRewardManager::CRATE_RARE), 0);
}

TEST_F(CrateScreens, RewardsInfoAndBackReturnToTheCrate) {
    Own(CRewardManager::CRATE_RARE, 1);
    OpenFrontEndCrates();
    ASSERT_TRUE(WaitFor([&] { return main().State() == CMenuCrateMain::OPEN; }));
    main().btnRewards();
    ASSERT_EQ(crate().State(), CMenuCrate::REWARDS);
    EXPECT_TRUE(crate().menuCrateRewards->RareCrateImage->activeSelf());
    EXPECT_FALSE(crate().menuCrateRewards->EpicCrateImage->activeSelf());
    // The header's back is handled by the crate page itself here: from the rewards list it leads
    // to the crate, not out to the main menu.
    menus().BackFromHeader();
    EXPECT_EQ(crate().State(), CMenuCrate::MAIN);
    EXPECT_EQ(Stock(CRewardManager::CRATE_RARE), 1) << "nothing taken by looking";
    // Coming back does not make the crate ready at once, so OPEN has to be awaited again before
    // the reveal.
    ASSERT_TRUE(WaitFor([&] { return main().State() == CMenuCrateMain::OPEN; }));
    main().btnReveal();
    // At this point the crate has left the stock and its cards are still unpaid, so the page has
    // to stay until they are taken.
    menus().BackFromHeader();
    EXPECT_EQ(crate().State(), CMenuCrate::REVEAL) << "no back during a reveal";
}

TEST_F(CrateScreens, ARunCrateOpensByItselfLeavesTheStockAndGoesBackToTheReveal) {
    Own(CRewardManager::CRATE_RARE, 3);
    // The run's crate joins the stock on its way, as every caller adds it.
    Own(CRewardManager::CRATE_RARE, 1);
    // On the way from the end of a run the caller chooses the crate, so the type must be set
    // before the menu changes. The front end picks it from the stock instead.
    crate().CrateType = CRewardManager::CRATE_RARE;
    menus().NextEndState = CMenuEnd::END_CRATE;
    menus().SetState(CMenuManager::MENU_END);
    ASSERT_EQ(crate().State(), CMenuCrate::MAIN);
    ASSERT_TRUE(WaitFor([&] { return crate().State() == CMenuCrate::REVEAL; }))
        << "revealed without input";
    // The stock was 3 + 1 = 4, and the reveal took one.
    EXPECT_EQ(Stock(CRewardManager::CRATE_RARE), 3) << "the run's crate left, the player's stay";
    // Only the reveal goes by itself. 120 frames without input show that the cards wait for the
    // player.
    Seconds(2.0);
    EXPECT_EQ(crate().State(), CMenuCrate::REVEAL) << "the take press is awaited";
    reveal().btnTakeRewards();
    // The reveal of an empty queue routes on at once, so its opening is what shows.
    ASSERT_TRUE(WaitFor([&] { return Count("CMenuEndUnlock::SetState(UNLOCK_OPENING)") > 0; }));
    // The page closes although three rare crates are still owned: after a run only that run's
    // crate is opened.
    EXPECT_EQ(crate().State(), CMenuCrate::OFF);
    // A rare crate has two cards, and both are paid.
    EXPECT_EQ(Count("CRewardManager::openReward"), 2u);
}

TEST_F(CrateScreens, CratesAreNamedInTheLanguageTheGameOpensIn) {
    EXPECT_EQ(main().crateTypeNames[3], "Epic Crate");
    ASSERT_TRUE(game().world().localization().SetCurrentLanguage("German"));
    // The names are filled in by Initialize, so after the change of language it is called again
    // with the same menus and objects the page already has.
    crate().Initialize(game(), menus(), menus().menuFrontEnd.get(), menus().menuEnd.get(),
                       crate().menuHeader.get(), crate().menuFooter.get(), crate().backdrop.get());
    EXPECT_EQ(crate().menuCrateMain->crateTypeNames[3], "Epische Kiste");
    EXPECT_EQ(crate().menuCrateMain->crateTypeNames[5], "Gewöhnliche Kiste");
}

// --- the crate displays ---

TEST_F(CrateScreens, ShipmentDoorsAndCrateLidsSwingToTheirOpenPose) {
    // The displays are driven directly, with no page open and no crate owned, so only their own
    // poses and sounds are tested.
    auto& shipment = *game().crates.CrateMenuObjects[CRewardManager::CRATEPACK_EPIC];
    auto& box = *game().crates.CrateMenuObjects[CRewardManager::CRATE_RARE];
    EXPECT_FALSE(shipment.isCrate);
    EXPECT_TRUE(box.isCrate);
    g.trace().Clear();
    shipment.SetState(CMenuCrateObject::OPENING);
    box.SetState(CMenuCrateObject::OPENING);
    // The open pose is expected straight after SetState, with no frame run in between.
    EXPECT_NEAR(shipment.Left->transform().eulerAngles().y, 150.0f, 0.5f);
    const auto right = shipment.Right->transform().rotation();
    // A quaternion and its negative are the same rotation, so the size of their dot product is
    // compared with 1. Reading the angle back could give 210 degrees for -150.
    EXPECT_NEAR(std::abs(glm::dot(right, engine::math::Euler(0.0f, -150.0f, 0.0f))), 1.0f, 1e-4f);
    // For a turn about x alone this component is the sine of half the angle, about 0.866 for 120
    // degrees.
    EXPECT_NEAR(box.Top->transform().rotation().x, engine::math::Euler(120.0f, 0.0f, 0.0f).x,
                1e-4f);
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(SHIPMENT_OPEN)"), 1u) << "SHIPMENT_OPEN";
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(CRATE_RAREOPEN)"), 1u) << "CRATE_RAREOPEN";
    box.SetState(CMenuCrateObject::OFF);
    EXPECT_FALSE(box.gameObject().activeSelf());
    // A w of 1 is the identity rotation, so switching the display off has also put the lid back
    // for its next use.
    EXPECT_FLOAT_EQ(box.Top->transform().localRotation().w, 1.0f) << "closed";
}

// --- the cards ---

class CrateCard : public CrateScreens {
protected:
    // The base SetUp is replaced by this one and has to be called by name, or no game would be
    // booted. The card is taken from the page before any crate is opened: the cards already exist
    // and are refilled for each reward.
    void SetUp() override {
        CrateScreens::SetUp();
        ASSERT_FALSE(reveal().CurrentCrateRewards().empty());
        card = reveal().CurrentCrateRewards()[0].get();
        ASSERT_TRUE(card);
    }
    // Fills the card with a made-up reward, without a draw or a crate in the stock. Calling it
    // again refills the same card.
    void Show(RewardKinds::eRewardType type, int value, CRewardManager::eCrateType crateType,
              std::string level = {}) {
        CReward r;
        r.Type = type;
        r.Value = value;
        r.SpecialLevel = std::move(level);
        card->Initialize(game(), r, 0, crateType);
    }
    // A missing object counts as hidden, so a part that must show fails when it is absent.
    static bool On(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }
    // A missing text reads as "-", which matches none of the expected texts.
    static std::string Text(const engine::Ref<engine::UiText>& t) { return t ? t->text() : "-"; }
    // Borrowed from the reveal page, which keeps owning it; it stays valid as long as the game in
    // g does.
    CMenuCrateReward* card = nullptr;
};

TEST_F(CrateCard, AReusedCardShowsOnlyItsNewReward) {
    Show(RewardKinds::REWARD_DRINKLARGE, 6, CRewardManager::CRATE_EPIC);
    EXPECT_TRUE(On(card->RewardDrinkLarge));
    EXPECT_TRUE(On(card->DrinkLargeEpic));
    EXPECT_FALSE(On(card->DrinkLargeRare));
    // The same card is filled again, so the parts shown for the drink must be switched off and not
    // just covered.
    Show(RewardKinds::REWARD_COIN, 1250, CRewardManager::CRATE_EPIC);
    EXPECT_TRUE(On(card->RewardCoin));
    EXPECT_FALSE(On(card->RewardDrinkLarge));
    EXPECT_EQ(Text(card->CoinText), "1,250");
}

TEST_F(CrateCard, PortionsShowTheirLevelOrTheWholeOne) {
    // clang-format off
    const struct { RewardKinds::eRewardType type; int value; const char* level; const char* text; float fill; } rows[] = {
        {RewardKinds::REWARD_GEMPORTION,         2, "",     "2/5",   0.4f},
        {RewardKinds::REWARD_GEMPORTION,         0, "",     "x1",    1.0f},
        {RewardKinds::REWARD_COINPALLETPORTION,  5, "",     "5/20",  0.25f},
        {RewardKinds::REWARD_COINPALLETPORTION,  0, "2400", "2400",  1.0f},
        {RewardKinds::REWARD_DRINKPALLETPORTION, 0, "25",   "25",    1.0f},
    };
    // clang-format on
    for (const auto& row : rows) {
        // A value above zero is a share of the whole: 2 of 5 fills 0.4 and 5 of 20 fills 0.25.
        // Zero stands for the whole reward, with a full bar and the level as text, or "x1" if
        // there is no level.
        Show(row.type, row.value, CRewardManager::CRATE_COMMON, row.level);
        const bool gem = row.type == RewardKinds::REWARD_GEMPORTION;
        const bool coin = row.type == RewardKinds::REWARD_COINPALLETPORTION;
        // Each kind of portion has its own text and bar on the card, so the pair belonging to this
        // row's kind is picked.
        const auto& text = gem    ? card->GemPortionText
                           : coin ? card->CoinPalletPortionText
                                  : card->DrinkPalletPortionText;
        const auto& fill = gem    ? card->GemPortionImage
                           : coin ? card->CoinPalletPortionImage
                                  : card->DrinkPalletPortionImage;
        EXPECT_EQ(Text(text), row.text);
        ASSERT_TRUE(fill);
        EXPECT_FLOAT_EQ(fill->fillAmount, row.fill);
    }
}

TEST_F(CrateCard, ATrickUpgradeShowsItsClassIconAndTheBadgeAndPlaysTheTrickSound) {
    // Takes the first grind in the game's own trick table, so the test does not depend on a
    // trick's name or place.
    zandrel::CSkaterAction* grind = nullptr;
    for (auto& action : game().SkaterActionManager->Data().Rows())
        if (zandrel::CSkaterActionManager::IsGrindTrick(action.SkaterActionEnum)) {
            grind = &action;
            break;
        }
    ASSERT_TRUE(grind);
    CReward r;
    r.Type = RewardKinds::REWARD_SPECIAL;
    r.SpecialTitle = "Trick Upgrade";
    r.SpecialLevel = "Level 2";
    // Action points into the trick table, which belongs to the game and outlives the card's use of
    // it.
    r.Unlock = CCrateUnlock{
        .Type = CCrateUnlock::TRICKUPGRADE, .Item = nullptr, .Action = grind, .Perk = nullptr};
    card->Initialize(game(), r, 0, CRewardManager::CRATE_EPIC);
    EXPECT_TRUE(On(card->RewardSpecial));
    EXPECT_TRUE(On(card->Icons[CMenuCrateReward::TRICK_GRIND_ICON]));
    EXPECT_TRUE(On(card->SkaterItemUpgrade));
    EXPECT_FALSE(card->SpecialClassBand->gameObject().activeSelf());
    EXPECT_FALSE(card->SkaterItemSwatch->gameObject().activeSelf());
    EXPECT_EQ(Text(card->LevelText), "Level 2");
    // The page shows, so the card's frames run.
    crate().CanvasCrate->SetActive(true);
    reveal().gameObject().SetActive(true);
    reveal().CommonCratePanel->SetActive(true);
    g.trace().Clear();
    card->TakeReward();
    EXPECT_EQ(Count("CSoundManager::PlayMenuSound(TAKE_TRICK)"), 1u) << "TAKE_TRICK";
    EXPECT_TRUE(On(card->fxTrickUpgrade));
    // The pop needs frames to run; half a second, 30 frames, is enough for it to end and hide the
    // button panel.
    Seconds(0.5);
    EXPECT_FALSE(On(card->ButtonPanel)) << "hidden after the pop";
}

TEST_F(CrateCard, SpecialIconsFollowTheWardrobePartAndThePerk) {
    // The items are built by hand with just a part and a sub-category, which is enough for the
    // choice of icon.
    zandrel::CCasItem hat;
    hat.part = zandrel::CCasManager::CAS_HAT;
    hat.hatSubCategory = zandrel::CCasManager::CAS_HAT_CROOKED;
    zandrel::CCasItem pants;
    pants.part = zandrel::CCasManager::CAS_PANTS;
    pants.pantsSubCategory = zandrel::CCasManager::CAS_PANTS_SHORT;
    zandrel::CPerk* coin = game().PerksManager->GetPerk(zandrel::CPerksManager::PERK_COIN);
    ASSERT_TRUE(coin);
    using I = CMenuCrateReward;
    // The four values are type, item, action and perk, in that order. Only the pointer that suits
    // the type is set.
    EXPECT_EQ(I::IconFor({CCrateUnlock::CAS, &hat, nullptr, nullptr}), I::CAS_HATCROOKED_ICON);
    EXPECT_EQ(I::IconFor({CCrateUnlock::CAS, &pants, nullptr, nullptr}), I::CAS_PANTSSHORT_ICON);
    EXPECT_EQ(I::IconFor({CCrateUnlock::PERKUPGRADE, nullptr, nullptr, coin}), I::PERK_COIN_ICON);
    // A trick unlock without its action gives no icon; the empty pointer is not followed.
    EXPECT_EQ(I::IconFor({CCrateUnlock::TRICK, nullptr, nullptr, nullptr}), I::NO_ICON);
}

}  // namespace
