/*
 * Drives the endless manager as it builds rows of pieces, joins them at their exits, swaps them at
 * tier and layer boundaries and takes them down again. A load runs over many frames, so a test
 * lets it settle, or steps a chosen number of frames, before it reads the row. What is built
 * follows from the manager's current piece, place in the row, tier and layer, and many tests set
 * these by hand instead of riding there. A swap keeps the current piece and builds the new row
 * from its exits, so that piece has to be right before a load is started.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EndlessTest.h"
#include "core/CSaveManager.h"
#include "engine/Log.h"
#include "ui/CMenuManager.h"
#include "world/level/CContainer.h"
#include "world/level/CTriggerLayerTransition.h"

namespace {

using zandrel::CCheckpoint;
using zandrel::CEndlessPiece;
using zandrel::CGame;
using zandrel::CMenuHud;
using zandrel::CUnlock;
using zandrel::testing::EndlessFixtures;
using zandrel::testing::EndlessTest;
using M = zandrel::CEndlessManager;

class Streaming : public EndlessTest {
protected:
    // The only name the STREETS first tier draws for that type.
    void OnlyDraw(M::ePieceType type, const std::string& name) {
        // The whole pool is replaced, so a draw of this type has one possible result.
        pools(M::STREETS, 0).Types[type] = {name};
    }
};

TEST_F(Streaming, AStreetsRunStreamsNinePiecesRightOfTheShopEndingInTheTiersClosingPiece) {
    Load();
    CEndlessPiece* shop = endless().skateshopPiece.get();
    ASSERT_TRUE(shop);
    EXPECT_EQ(endless().currentPiece.get(), shop);
    const auto row = Streamed(shop);
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(endless().maxTierPieces, 9);
    // After a load the count stands at 1 while the skater is still on the shop. Entering row[k]
    // then makes it k + 2.
    EXPECT_EQ(endless().horizontalPieceIndex, 1);
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The first piece starts at the shop's right edge and the others follow 40 apart, so
        // row[2] stands 80 beyond that edge.
        EXPECT_FLOAT_EQ(row[i]->transform().position().x,
                        shop->transform().position().x + shop->width + 40.0f * i)
            << i;
        // Eight NORMAL pieces and the closing one at index 8 make up the nine.
        EXPECT_EQ(row[i]->pieceType, i == 8 ? M::TIER_TRANSITION : M::NORMAL) << i;
        EXPECT_EQ(row[i]->leftNeighbor.get(), i == 0 ? shop : row[i - 1]) << i;
    }
    EXPECT_EQ(Name(*row[8]), "endless_Streets_T1-2_245x-20BigStairset");
    EXPECT_TRUE(row[8]->isTierTransition);
    EXPECT_TRUE(hud().TierLoadComplete);
}

// Draws from the world's generator every frame, as pedestrians and props do.
struct Noise : engine::Component {
    // Zero draws nothing, so the component can be in the scene for both passes and the first one
    // serves as the undisturbed reference.
    int perFrame = 0;
    void Update() override {
        for (int i = 0; i < perFrame; ++i)
            world().random().NextUInt();
    }
};

// The row comes in a piece a frame, within the load's steps, and the pieces a
// seed draws do not depend on what else draws in the frames it takes.
TEST_F(Streaming, ARowStreamsAPieceAFrameAndTheSeedDrawsItWhateverElseDrawsMeanwhile) {
    ASSERT_GT(pools(M::STREETS, 0).Types[M::NORMAL].size(), 3u) << "rows a seed can tell apart";
    Load();
    CEndlessPiece* shop = endless().skateshopPiece.get();
    Noise& noise = g->CreateObject("Noise").AddComponent<Noise>();
    std::vector<std::vector<std::string>> rows;
    for (const int perFrame : {0, 3}) {
        // Both passes start from the same piece and the same seed, so the extra draws are the one
        // thing that differs between them.
        endless().currentPiece = shop;
        g->random().Seed(11);
        endless().streamTier(M::ePendingStreamType::NEXT_TIER, CCheckpoint::RIGHT,
                             CCheckpoint::RIGHT);
        std::size_t most = 0;
        int frames = 0;
        bool cleared = false;  // the old row is gone: the new one streams next
        // The previous load left the flag set, so streamTier has to clear it before returning or
        // this loop would not run at all. The frame limit ends the test if the load never
        // completes.
        while (!hud().TierLoadComplete && frames++ < 600) {
            const std::size_t before = endless().activePieces.size();
            // One active piece means that just the kept one is left. The flag has to latch,
            // because the count rises again with the first new piece.
            cleared = cleared || before == 1;
            // Others draw only once the row streams: before it they would
            // rightly change what it draws.
            noise.perFrame = cleared && before > 1 ? perFrame : 0;
            g.test().Frames(1);
            // The count falls while the old row is cleared, and an unsigned subtraction would then
            // wrap to a huge number. Growth alone is measured.
            if (endless().activePieces.size() > before)
                most = std::max(most, endless().activePieces.size() - before);
        }
        EXPECT_EQ(most, 1u) << "one piece a frame";
        std::vector<std::string> row;
        for (const CEndlessPiece* p : Streamed(shop))
            row.push_back(Name(*p));
        EXPECT_EQ(row.size(), 9u);
        rows.push_back(row);
    }
    EXPECT_EQ(rows[0], rows[1]);
}

// The whole road through the real fixed step: the skater rolls over the row,
// its checkpoints report each piece it enters, the closing piece's trigger
// swaps the row while the HUD holds the skater, and the ride goes on.
TEST_F(Streaming, ARiddenRowIsEnteredPieceByPieceAndItsTierTriggerSwapsTheRow) {
    // The shop scenery as the level kit will make it: a floor the run starts
    // on, 20 long, so the skater enters the first piece through its left exit.
    endless().skateshopPiece->width = 20.0f;
    g.AddFloor("ShopFloor", 5.0f, 0.0f, {30.0f, 1.0f, 8.0f});
    zandrel::CMenuManager& menus = *game().MenuManager;
    menus.SetState(zandrel::CMenuManager::MENU_ENTRY);
    game().OnBeginRun();
    game().LoadLevel();
    menus.SetState(zandrel::CMenuManager::MENU_HUD);
    g.test().RunFor(1.2);
    // The row has to be complete before its pieces are picked by index, because the waits below
    // compare against these pointers.
    const auto row = Streamed(endless().skateshopPiece.get());
    ASSERT_EQ(row.size(), 9u);
    ASSERT_TRUE(g.RunUntil([&] { return endless().currentPiece.get() == row[4]; }, 60.0));
    // Entering row[4] gives 4 + 2.
    EXPECT_EQ(endless().horizontalPieceIndex, 6);
    bool held = false;
    ASSERT_TRUE(g.RunUntil(
        [&] {
            // Both signs of the hold are looked for on each step and latched. They are gone again
            // once the load is over, so a check after the wait would miss them.
            held =
                held || (hud().HudState == CMenuHud::HUD_TIERLOADING_LOADING && skater().loadPause);
            return endless().TierNumber == 2;
        },
        60.0));
    EXPECT_EQ(endless().currentPiece.get(), row[8]);
    // Entering row[7] brings the count to 9, and row[8] takes it round to 0.
    EXPECT_EQ(endless().horizontalPieceIndex, 0) << "the closing piece wraps the count";
    EXPECT_EQ(endless().CurrentTier, M::TIER_02);
    ASSERT_TRUE(g.RunUntil([&] { return hud().HudState == CMenuHud::HUD_OPEN; }, 3.0));
    EXPECT_TRUE(held) << "the HUD held the skater while the row loaded";
    EXPECT_FALSE(skater().loadPause) << "let go";
    const auto next = Streamed(row[8]);
    ASSERT_EQ(next.size(), 9u);
    // The closing piece belongs to both rows: it ends the old one and is the piece the new one is
    // joined to.
    EXPECT_EQ(next.front()->leftNeighbor.get(), row[8]);
    EXPECT_EQ(Name(*next.back()), "endless_Streets_T2-3_210x-10");
    const float x = skater().transform().position().x;
    g.test().RunFor(2.0);
    EXPECT_GT(skater().transform().position().x, x + 5.0f) << "riding on into the new row";
}

// The join of a new piece N against the current piece C for every location:
// C is 50 wide with its exits at known heights, N 30 wide with its right exit at 1.
TEST_F(Streaming, EachLocationJoinsThePieceAtItsExitAndLinksBothWays) {
    EndlessFixtures::Piece c;
    c.name = "fixture_C";
    c.width = 50.0f;
    c.exits = {{"LEFT", 0, 0},      {"RIGHT", 50, 2},     {"UP_LEFT", 0, 5},
               {"UP_RIGHT", 50, 6}, {"DOWN_LEFT", 0, -3}, {"DOWN_RIGHT", 50, -4}};
    CEndlessPiece* joined = Make(c);
    ASSERT_TRUE(joined);
    // An offset on each axis makes a join that ignores the piece's own position show up. The depth
    // of 3 has to carry over to the new piece unchanged.
    joined->transform().SetPosition({100.0f, 10.0f, 3.0f});
    EndlessFixtures::Piece n;
    n.name = "fixture_N";
    n.width = 30.0f;
    n.rightY = 1.0f;
    ASSERT_TRUE(fixtures.Write(n));
    OnlyDraw(M::NORMAL, n.name);
    using L = CCheckpoint;
    using Link = engine::Ref<CEndlessPiece> CEndlessPiece::*;
    // On the left, N's right exit meets C's exit: x is 100 - 30 = 70, and y is 10 plus C's exit
    // height less N's 1, so UP_LEFT gives 10 + 5 - 1 = 14. On the right, N's left exit at height 0
    // meets C's: x is 100 + 50 = 150, and y for DOWN_RIGHT is 10 - 4 = 6.
    const struct {
        L::eLocation location;
        float x, y;
        // The two links are not mirror images. C files N under the upper, lower or main side it
        // was joined on, while N knows C just as its left or right neighbour.
        Link cToN, nToC;
    } cases[] = {
        {L::LEFT, 70, 9, &CEndlessPiece::leftNeighbor, &CEndlessPiece::rightNeighbor},
        {L::RIGHT, 150, 12, &CEndlessPiece::rightNeighbor, &CEndlessPiece::leftNeighbor},
        {L::UP_LEFT, 70, 14, &CEndlessPiece::upperLeftNeighbor, &CEndlessPiece::rightNeighbor},
        {L::UP_RIGHT, 150, 16, &CEndlessPiece::upperRightNeighbor, &CEndlessPiece::leftNeighbor},
        {L::DOWN_LEFT, 70, 6, &CEndlessPiece::lowerLeftNeighbor, &CEndlessPiece::rightNeighbor},
        {L::DOWN_RIGHT, 150, 6, &CEndlessPiece::lowerRightNeighbor, &CEndlessPiece::leftNeighbor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(CCheckpoint::kLocationNames[c.location]));
        endless().currentPiece = joined;
        CEndlessPiece* piece = endless().streamPiece(M::TIER_01, M::NORMAL, c.location);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->transform().position(), engine::Vector3(c.x, c.y, 3.0f));
        EXPECT_EQ((joined->*c.cToN).get(), piece);
        EXPECT_EQ((piece->*c.nToC).get(), joined);
        EXPECT_EQ(endless().currentPiece.get(), joined) << "streamPiece leaves the current piece";
    }
    // Any other location stands the piece on C's origin, unlinked.
    endless().currentPiece = joined;
    // The value 9 is none of the six locations joined above, so there is no exit to match and no
    // neighbour link to set.
    CEndlessPiece* loose =
        endless().streamPiece(M::TIER_01, M::NORMAL, static_cast<CCheckpoint::eLocation>(9));
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->transform().position(), joined->transform().position());
    EXPECT_FALSE(loose->leftNeighbor);
    EXPECT_FALSE(loose->rightNeighbor);
}

TEST_F(Streaming, APreviousTierRowEndsLeftWithTheShopInTheFirstTierElseTheClosingPieceBefore) {
    Load();
    // No tier comes before the first, so its row ends with the shop piece. From the second tier it
    // ends with the piece that closed the first.
    for (const auto& [tier, farthest] :
         {std::pair{M::TIER_01, std::string("endless_Streets_T0_40Skateshop")},
          std::pair{M::TIER_02, std::string("endless_Streets_T1-2_245x-20BigStairset")}}) {
        SCOPED_TRACE(tier);
        CEndlessPiece* kept = Streamed(endless().skateshopPiece.get()).back();
        endless().currentPiece = kept;
        endless().CurrentTier = tier;
        endless().streamTier(M::ePendingStreamType::PREVIOUS_TIER, CCheckpoint::LEFT,
                             CCheckpoint::LEFT);
        Settle();
        const auto row = Streamed(kept);
        ASSERT_EQ(row.size(), 9u);
        // A row built to the left is entered from its right end, so the count starts at 9 and runs
        // down.
        EXPECT_EQ(endless().horizontalPieceIndex, 9);
        EXPECT_EQ(Name(*row.back()), farthest);
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The first piece stands 40 to the left of the kept one and the ninth 360.
            EXPECT_FLOAT_EQ(row[i]->transform().position().x,
                            kept->transform().position().x - 40.0f * (i + 1));
            if (i + 1 < row.size()) {
                EXPECT_EQ(row[i]->pieceType, M::NORMAL);
            }
        }
        EXPECT_EQ(endless().currentPiece.get(), kept);
    }
}

TEST_F(Streaming, ALayerRowStreamsAroundTheKeptPieceByItsPlaceInTheRow) {
    Load();
    struct Case {
        int index, left, right;
    };
    // Ten pieces are shared out around the kept one: as many to the left as its place in the row,
    // but at most 8, and the rest to the right. Place 4 gives 4 and 6, while place 9 is cut to 8
    // and gives 8 and 2.
    for (const Case& c : {Case{4, 4, 6}, Case{0, 0, 10}, Case{9, 8, 2}}) {
        SCOPED_TRACE(c.index);
        CEndlessPiece* kept = Streamed(endless().skateshopPiece.get()).front();
        endless().currentPiece = kept;
        endless().horizontalPieceIndex = c.index;
        endless().streamTier(M::ePendingStreamType::LAYER, CCheckpoint::LEFT, CCheckpoint::RIGHT);
        Settle();
        int left = 0, right = 0;
        const float keptX = kept->transform().position().x;
        // The sides are told apart by position and not by neighbour links, so the count also takes
        // in pieces further out.
        for (CEndlessPiece* piece : Streamed(kept))
            (piece->transform().position().x < keptX ? left : right) += 1;
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(endless().horizontalPieceIndex, std::min(c.index, 8));
        EXPECT_EQ(endless().activePieces.size(), 11u) << "the kept piece and ten";
    }
}

struct TierCase {
    int direction;
    int tierNumber;
    M::ePieceTier tier;
    zandrel::CTriggerTierTransition::eTierDivision division;
    int tierNumberAfter;
    M::ePieceTier tierAfter;
    std::vector<std::string> tierUnlocks;
};

TEST_F(Streaming, CrossingATierTriggerCountsTheTierBothWays) {
    using D = zandrel::CTriggerTierTransition;
    // A low record lets the crossing into tier 2 count as a new best.
    game().SaveManager->Save->RecordTier = 1;
    // The tier number runs up to 20 and stops there, while the piece tier stays at TIER_03 from 3
    // upwards. Going back, 5 to 4 keeps TIER_03 and 3 to 2 returns to TIER_02. The unlock list
    // carries over from case to case: 3 takes the place of 2, and later crossings add nothing.
    const TierCase cases[] = {
        {1, 1, M::TIER_01, D::T1_T2, 2, M::TIER_02, {"2"}},
        {1, 2, M::TIER_02, D::T2_T3, 3, M::TIER_03, {"3"}},
        {1, 3, M::TIER_03, D::T3_T4, 4, M::TIER_03, {"3"}},
        {1, 20, M::TIER_03, D::T9_T10, 20, M::TIER_03, {"3"}},
        {-1, 5, M::TIER_03, D::T3_T4, 4, M::TIER_03, {"3"}},
        {-1, 3, M::TIER_03, D::T2_T3, 2, M::TIER_02, {"3"}},
        {-1, 2, M::TIER_02, D::T1_T2, 1, M::TIER_01, {"3"}},
    };
    Load();
    hud().gameObject().SetActive(true);  // as in play, so it checks the flag every frame
    for (const TierCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.direction) + " from " + std::to_string(c.tierNumber));
        endless().TierNumber = c.tierNumber;
        endless().CurrentTier = c.tier;
        skater().horizontalDirection = c.direction;
        // The three speeds all differ, so the respawn value read below tells which of them was
        // copied, or that none was.
        skater().tierTransitionRightSpeedIndex = 2;
        skater().tierTransitionLeftSpeedIndex = 1;
        skater().tierTransitionRespawnSpeedIndex = 0;
        endless().AdvanceTier(c.division);
        EXPECT_EQ(endless().TierNumber, c.tierNumberAfter);
        EXPECT_EQ(endless().CurrentTier, c.tierAfter);
        EXPECT_EQ(hud().HudState, CMenuHud::HUD_TIERLOADING_LOADING);
        // Riding left copies the left speed at each division tried here. Riding right copies the
        // right speed just for the divisions before T3_T4, so the crossing from tier 3 to 4 leaves
        // the respawn speed at 0.
        const bool copied = c.direction < 0 || c.division < D::T3_T4;
        EXPECT_EQ(skater().tierTransitionRespawnSpeedIndex, !copied ? 0 : c.direction < 0 ? 1 : 2);
        CEndlessPiece* piece = endless().currentPiece.get();
        // The respawn point is the exit on the side the skater is heading for.
        EXPECT_EQ(game().RespawnPoint.get(),
                  c.direction < 0 ? piece->leftExit.get() : piece->rightExit.get());
        std::vector<std::string> tiers;
        for (const auto& u : endless().UnlocksUnlockedThisRun()) {
            if (u->UnlockType == CUnlock::UNLOCK_ENDLESSTIERREACHED) tiers.push_back(u->Text);
        }
        EXPECT_EQ(tiers, c.tierUnlocks);
        // Without this wait the next crossing would break into a load still running, which is a
        // case of its own in the test below.
        Settle();
        EXPECT_EQ(hud().HudState, CMenuHud::HUD_OPEN) << "released once the load is in";
    }
}

TEST_F(Streaming, ASecondTriggerDuringALoadRestartsItAndKeepsThePieceUnderTheSkater) {
    Load();
    CEndlessPiece* closing = Streamed(endless().skateshopPiece.get()).back();
    // A Ref can be asked whether its object still exists. The raw closing pointer must not be
    // followed once the second load has begun to clear the old row.
    const engine::Ref<engine::SceneObject> closingObject = &closing->gameObject();
    endless().EnteredPiece(closing);
    endless().AdvanceTier(zandrel::CTriggerTierTransition::T1_T2);
    g.test().RunFor(0.5);  // the new row is in, the load not finished
    EXPECT_FALSE(hud().TierLoadComplete);
    CEndlessPiece* next = closing->rightNeighbor.get();
    ASSERT_TRUE(next);
    endless().EnteredPiece(next);
    endless().AdvanceTier(zandrel::CTriggerTierTransition::T2_T3);
    // Two frames are long enough to clear the old row and too short for the restarted load to add
    // a piece, so the kept piece can be seen alone.
    g.test().Frames(2);
    EXPECT_EQ(endless().activePieces.size(), 1u) << "only the piece under the skater is kept";
    EXPECT_EQ(endless().activePieces.front().get(), next);
    EXPECT_TRUE(!closingObject || !closingObject->activeSelf()) << "the old closing piece is gone";
    Settle();
    EXPECT_TRUE(hud().TierLoadComplete);
    const auto row = Streamed(next);
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row.front()->leftNeighbor.get(), next);
    // Two crossings lead from the first tier to the third, so the row has to end with the piece
    // that closes the third.
    EXPECT_EQ(Name(*row.back()), "endless_Streets_T3-4_210x-9Stairset");
}

TEST_F(Streaming, ALimitedPieceIsDrawnAgainUntilAnotherComesAndTheLoadClearsTheMarks) {
    Load();
    auto& marks = endless().data->LimitPiecesList;
    const std::string limited = "endless_Streets_T1_60Crosswalk";
    const std::string plain = "endless_Streets_T1_100";
    OnlyDraw(M::NORMAL, limited);
    pools(M::STREETS, 0).Types[M::NORMAL].push_back(plain);
    int limitedDraws = 0;
    for (int i = 0; i < 50; ++i) {
        // The mark is set again for each round, so each round starts with the limited name already
        // used up.
        marks[limited] = true;
        limitedDraws +=
            endless().getRandomPiecePrefab(M::STREETS, M::TIER_01, M::NORMAL) == limited;
    }
    // A marked name comes back only if the first draw and all ten redraws land on it, with odds of
    // 1 in 2048 a round. Over 50 rounds that may happen once, hence the allowance of one.
    EXPECT_LE(limitedDraws, 1) << "eleven draws of one in two all landing on it";
    // A pool of marked pieces only still gives a piece, after ten redraws.
    OnlyDraw(M::NORMAL, limited);
    EXPECT_EQ(endless().getRandomPiecePrefab(M::STREETS, M::TIER_01, M::NORMAL), limited);
    EXPECT_TRUE(marks[limited]);
    marks[plain] = false;
    // The NONE type is enough here, because clearing the marks belongs to the load itself and not
    // to a kind of row.
    endless().streamTier(M::ePendingStreamType::NONE, CCheckpoint::LEFT, CCheckpoint::RIGHT);
    Settle();
    for (const auto& [name, drawn] : marks)
        EXPECT_FALSE(drawn) << name;
}

TEST_F(Streaming, ARunStartedOnTheRooftopsAtAHeadStartStreamsTheThirdTierFromItsShopPiece) {
    Load(M::ROOFTOPS, 2);
    // The rooftop run starts on a piece of its own, so the street shop has to be out of the way.
    EXPECT_FALSE(game().skateshop.SkateshopObject->activeSelf());
    CEndlessPiece* start = endless().currentPiece.get();
    ASSERT_TRUE(start);
    EXPECT_EQ(Name(*start), "endless_Rooftops_T0");
    // The start piece is 40 wide and placed at -40, which puts the first streamed piece at 0.
    EXPECT_EQ(start->transform().position(), engine::Vector3(-40.0f, 0.0f, 0.0f));
    EXPECT_EQ(endless().CurrentTier, M::TIER_03);
    // A head start of 2 is an index from zero, while the tier number counts from one.
    EXPECT_EQ(endless().TierNumber, 3);
    EXPECT_EQ(endless().CurrentLayer, M::ROOFTOPS);
    const auto row = Streamed(start);
    ASSERT_EQ(row.size(), 9u);
    EXPECT_FLOAT_EQ(row.front()->transform().position().x, 0.0f);
    const auto& tier3 = pools(M::ROOFTOPS, 2).Types;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto& pool = tier3[i + 1 == row.size() ? M::TIER_TRANSITION : M::NORMAL];
        EXPECT_NE(std::find(pool.begin(), pool.end(), Name(*row[i])), pool.end()) << Name(*row[i]);
    }
    // The level unload takes every streamed piece away and leaves no current piece.
    endless().UnloadLevel();
    g.test().Frames(1);
    EXPECT_TRUE(endless().activePieces.empty());
    EXPECT_FALSE(endless().currentPiece);
    EXPECT_EQ(game().sceneRoots.LevelRoot->childCount(), 0);
}

TEST_F(Streaming, TheShopSceneryIsHiddenNotDestroyedAndStaysInSightBehindTheEndScreens) {
    Load();
    engine::SceneObject& shop = *game().skateshop.SkateshopObject;
    // The menu state at the moment of unloading decides what happens to the shop: it stays visible
    // behind the end screen and is hidden in the front end.
    game().MenuManager->SetState(zandrel::CMenuManager::MENU_END);
    endless().UnloadLevel();
    g.test().Frames(1);
    EXPECT_TRUE(shop.activeSelf());
    game().MenuManager->SetState(zandrel::CMenuManager::MENU_FRONTEND);
    endless().LoadLevel();
    Settle();
    endless().UnloadLevel();
    g.test().Frames(1);
    EXPECT_FALSE(shop.activeSelf());
    // The shop is one scene object used again by later runs, so it must outlive the unload.
    EXPECT_FALSE(shop.destroyPending());
    // Since the shop stays, a link left on it would lead to a piece that has been taken away.
    EXPECT_FALSE(endless().skateshopPiece->rightNeighbor);
}

TEST_F(Streaming, EnteringPiecesCountsThePlaceInTheRowWithWrapAndArmsTheTierSpeeds) {
    Load();
    const auto row = Streamed(endless().skateshopPiece.get());
    skater().horizontalDirection = 1;
    for (int k = 0; k < 8; ++k) {
        endless().EnteredPiece(row[k]);
        EXPECT_EQ(endless().horizontalPieceIndex, k + 2);
        EXPECT_EQ(endless().currentPiece.get(), row[k]);
    }
    struct SpeedCase {
        int direction, speed, respawn, right, left;
    };
    // Riding right at speed s arms the right side with s + 1, at most 2, and the left with s.
    // Riding left arms the left side with s - 1, at least 0, and the right with s. At speed 1 that
    // is 2 and 1 going right, and 1 and 0 going left. The respawn speed is s both ways.
    for (const SpeedCase& c : {SpeedCase{1, 1, 1, 2, 1}, SpeedCase{1, 2, 2, 2, 2},
                               SpeedCase{-1, 1, 1, 1, 0}, SpeedCase{-1, 0, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.direction) + " at " + std::to_string(c.speed));
        skater().horizontalDirection = c.direction;
        skater().SetSpeedIndex(c.speed);
        // The count starts at the end the skater is riding towards, so one more piece has to wrap
        // it: 9 to 0 going right, 0 to 9 going left.
        endless().horizontalPieceIndex = c.direction > 0 ? 9 : 0;
        endless().EnteredPiece(row[8]);
        EXPECT_EQ(endless().horizontalPieceIndex, c.direction > 0 ? 0 : 9) << "wraps";
        EXPECT_EQ(skater().tierTransitionRespawnSpeedIndex, c.respawn);
        EXPECT_EQ(skater().tierTransitionRightSpeedIndex, c.right);
        EXPECT_EQ(skater().tierTransitionLeftSpeedIndex, c.left);
    }
}

// A STREETS piece that leads down to the subways, 40 wide, its lower exits 10 below.
class LayerSwitch : public Streaming {
protected:
    void SetUp() override {
        Streaming::SetUp();
        Load();
        EndlessFixtures::Piece down;
        down.name = "fixture_LayerDown";
        down.exits = {
            {"LEFT", 0, 0}, {"RIGHT", 40, 0}, {"DOWN_LEFT", 0, -10}, {"DOWN_RIGHT", 40, -10}};
        down.layerContainers = true;
        piece = Make(down, M::LAYER_DOWN);
        ASSERT_TRUE(piece);
        piece->transform().SetPosition({200.0f, 0.0f, 0.0f});
        endless().EnteredPiece(piece);
        // Entering the piece moves the count, so the place is set afterwards. Place 4 gives the 4
        // and 6 split the tests expect.
        endless().horizontalPieceIndex = 4;
        boundary = &g->CreateObject("Boundary").AddComponent<zandrel::CTriggerLayerTransition>();
        boundary->layerDivision = zandrel::CTriggerLayerTransition::STREETS_SUBWAYS;
        skater().horizontalDirection = 1;
    }
    // The sign of the vertical speed tells the switch which way the boundary is crossed: negative
    // for falling, positive for rising. The new row is complete when this returns.
    void Cross(float verticalSpeed) {
        skater().verticalSpeed = verticalSpeed;
        endless().SwitchLayer(*boundary);
        Settle();
    }
    CEndlessPiece* piece = nullptr;
    zandrel::CTriggerLayerTransition* boundary = nullptr;
};

TEST_F(LayerSwitch, FallingThroughTheBoundaryBuildsTheLowerLayersRowAtTheLowerExits) {
    EXPECT_TRUE(piece->UpperLayerContainer->IsLoaded()) << "a down piece shows the layer above";
    EXPECT_FALSE(piece->LowerLayerContainer->IsLoaded());
    Cross(-1.0f);
    EXPECT_EQ(endless().CurrentLayer, M::SUBWAYS);
    EXPECT_FALSE(piece->UpperLayerContainer->gameObject().activeSelf());
    EXPECT_TRUE(piece->LowerLayerContainer->IsLoaded());
    EXPECT_EQ(game().RespawnPoint.get(), piece->lowerRightExit.get());
    EXPECT_EQ(g.trace().Matching("CAmbienceManager::SetLayer(SUBWAYS)").size(), 1u);
    ASSERT_TRUE(piece->lowerRightNeighbor);
    ASSERT_TRUE(piece->lowerLeftNeighbor);
    // The piece stands at 200 and its lower exits are 10 down. The right neighbour starts at 200 +
    // 40, and the left one, itself 40 wide, at 200 - 40.
    EXPECT_EQ(piece->lowerRightNeighbor->transform().position(), engine::Vector3(240, -10, 0));
    EXPECT_EQ(piece->lowerLeftNeighbor->transform().position(), engine::Vector3(160, -10, 0));
    EXPECT_EQ(piece->lowerRightNeighbor->layer, M::SUBWAYS);
    EXPECT_EQ(Name(*piece->lowerRightNeighbor).rfind("endless_Subways_T1", 0), 0u);
    EXPECT_EQ(Streamed(piece).size(), 10u) << "4 to the left, 6 to the right";

    // Rising back out of the subways: the main exits, and the layer above again.
    const engine::Ref<CEndlessPiece> below = piece->lowerRightNeighbor;
    Cross(1.0f);
    EXPECT_EQ(endless().CurrentLayer, M::STREETS);
    EXPECT_TRUE(piece->UpperLayerContainer->gameObject().activeSelf());
    EXPECT_FALSE(piece->LowerLayerContainer->gameObject().activeSelf());
    EXPECT_EQ(game().RespawnPoint.get(), piece->rightExit.get());
    ASSERT_TRUE(piece->rightNeighbor);
    EXPECT_EQ(piece->rightNeighbor->transform().position(), engine::Vector3(240, 0, 0));
    EXPECT_FALSE(below) << "the subway row went";
}

TEST_F(LayerSwitch, ABoundaryThatDoesNotDivideTheCurrentLayerStillRebuildsTheRow) {
    boundary->layerDivision = zandrel::CTriggerLayerTransition::STREETS_SUBWAYS;
    const auto before = Streamed(piece);
    Cross(1.0f);  // rising through division 3 while on STREETS (layer 3 is above it)
    EXPECT_EQ(endless().CurrentLayer, M::STREETS);
    EXPECT_EQ(Streamed(piece).size(), 10u);
    EXPECT_EQ(g.trace().Matching("CAmbienceManager::SetLayer(STREETS)").size(), 2u)
        << "the level load's and this one's";
}

// A piece without the exits of the layer it leads to joins the new row at its
// main exits, and says so.
TEST_F(LayerSwitch, APieceWithoutTheNeededExitsFallsBackToItsMainExits) {
    engine::LogCapture log;
    // Rising from the streets asks for the upper exits, and this piece has main and lower ones.
    Cross(1.0f);
    EXPECT_EQ(log.Count("SwitchLayer(), no UP_LEFT and UP_RIGHT exits on: fixture_LayerDown, using "
                        "its main exits"),
              1);
    EXPECT_EQ(game().RespawnPoint.get(), piece->rightExit.get());
    ASSERT_TRUE(piece->rightNeighbor);
    EXPECT_EQ(piece->rightNeighbor->transform().position(), engine::Vector3(240, 0, 0));
    // The fallback changes the link as well as the position: the new piece is filed as the plain
    // right neighbour, and the upper side stays empty.
    EXPECT_FALSE(piece->upperRightNeighbor);
}

TEST_F(LayerSwitch, CareerModeHandsTheBoundaryToTheCareer) {
    // The mode changes after SetUp, because the level and the piece were loaded as an endless run.
    game().SetGameMode(CGame::MODE_CAREER);
    // The trace is emptied so that the count below covers this crossing alone.
    g.trace().Clear();
    Cross(-1.0f);
    EXPECT_EQ(g.trace().Matching("CCareerManager::SwitchLayer").size(), 1u);
    // The career follows the skater down; the row is not streamed again.
    EXPECT_EQ(endless().CurrentLayer, M::SUBWAYS);
    EXPECT_TRUE(piece->UpperLayerContainer->gameObject().activeSelf());
}

}  // namespace
