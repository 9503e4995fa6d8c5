// What the streaming does with bad pieces and in the situations the row
// cannot be built as drawn: one log line, and the run goes on.
#include <gtest/gtest.h>

#include <string>

#include "EndlessTest.h"
#include "engine/Log.h"
#include "world/level/CTriggerLayerTransition.h"

namespace {

using zandrel::CCheckpoint;
using zandrel::CEndlessPiece;
using zandrel::CGame;
using zandrel::CMenuHud;
using zandrel::testing::EndlessFixtures;
using zandrel::testing::EndlessTest;
using M = zandrel::CEndlessManager;

class StreamingFaults : public EndlessTest {
protected:
    void SetUp() override {
        EndlessTest::SetUp();
        hud().gameObject().SetActive(true);
    }
};

// A row that meets a missing piece stops there, keeps its current piece and
// still completes the load, so the HUD lets the skater go.
TEST_F(StreamingFaults, ARowThatGetsNoPieceStopsLogsOnceAndStillCompletesTheLoad) {
    struct Case {
        const char* what;
        std::string name;  // the only NORMAL name; empty: an empty pool
        const char* line;
    };
    ASSERT_TRUE(fixtures.WriteRaw("broken_Parse", "object broken_Parse\n  bogus line here\n"));
    const Case cases[] = {
        {"an empty pool", "", "# # # No type: NORMAL in tier: TIER_01 in layer: STREETS"},
        {"a catalogue name with no resource", "endless_Streets_T1_Missing",
         "# # # CAN'T LOAD RESOURCE: Prefabs/Endless/endless_Streets_T1_Missing !!!"},
        {"a template that does not parse", "broken_Parse",
         "# # # CAN'T LOAD RESOURCE: Prefabs/Endless/broken_Parse !!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& normal = pools(M::STREETS, 0).Types[M::NORMAL];
        normal.clear();
        if (!c.name.empty()) normal.push_back(c.name);
        hud().SetState(CMenuHud::HUD_TIERLOADING_LOADING);
        engine::LogCapture log;
        endless().OnBeginRun();
        endless().LoadLevel();
        EXPECT_FALSE(hud().TierLoadComplete) << "cleared as the load starts";
        Settle();
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(log.Count("streamPiece(), failed to get piece.  pieceType: NORMAL, layer: "
                            "STREETS, tier: TIER_01, location: RIGHT"),
                  1);
        EXPECT_EQ(Streamed(endless().skateshopPiece.get()).size(), 0u) << "the row stops";
        EXPECT_EQ(endless().currentPiece.get(), endless().skateshopPiece.get());
        EXPECT_TRUE(hud().TierLoadComplete);
        EXPECT_EQ(hud().HudState, CMenuHud::HUD_OPEN) << "the skater is let go";
    }
}

TEST_F(StreamingFaults, APieceWithoutCheckpointsIsJoinedAtItsOriginWithOneLine) {
    EndlessFixtures::Piece bare;
    bare.name = "endless_Streets_T1_Bare";
    bare.checkpoints = false;
    ASSERT_TRUE(fixtures.Write(bare));
    pools(M::STREETS, 0).Types[M::NORMAL] = {bare.name};
    Load();
    engine::LogCapture log;
    CEndlessPiece* kept = Streamed(endless().skateshopPiece.get()).back();
    endless().currentPiece = kept;
    pools(M::STREETS, 0).Types[M::TIER_TRANSITION] = {bare.name};
    endless().streamTier(M::ePendingStreamType::NEXT_TIER, CCheckpoint::RIGHT, CCheckpoint::RIGHT);
    Settle();
    const auto row = Streamed(kept);
    ASSERT_EQ(row.size(), 9u) << "the run goes on";
    EXPECT_FALSE(row.front()->leftExit);
    // Each piece after the first joins a piece with no right exit.
    EXPECT_EQ(log.Count("streamPiece(), no RIGHT exit on: endless_Streets_T1_Bare, joined at its "
                        "origin"),
              8);
    EXPECT_FLOAT_EQ(row[3]->transform().position().y, kept->transform().position().y);
}

TEST_F(StreamingFaults, ACareerTierTriggerLeavesTheHudAndTheTiersAlone) {
    game().SetGameMode(CGame::MODE_CAREER);
    hud().SetState(CMenuHud::HUD_OPEN);
    endless().TierNumber = 4;
    endless().AdvanceTier(zandrel::CTriggerTierTransition::T1_T2);
    EXPECT_EQ(hud().HudState, CMenuHud::HUD_OPEN);
    EXPECT_EQ(endless().TierNumber, 4);
    EXPECT_FALSE(endless().loadRoutine.valid());
}

TEST_F(StreamingFaults, ABailingSkaterCrossesNoTierAndNoLayer) {
    engine::LogCapture log;
    Load();
    skater().SkaterState = zandrel::CSkater::SKATER_BAIL;
    endless().AdvanceTier(zandrel::CTriggerTierTransition::T1_T2);
    engine::SceneObject& marker = g->CreateObject("Boundary");
    auto& boundary = marker.AddComponent<zandrel::CTriggerLayerTransition>();
    endless().SwitchLayer(boundary);
    EXPECT_EQ(endless().TierNumber, 1);
    EXPECT_EQ(endless().CurrentLayer, M::STREETS);
    EXPECT_TRUE(log.Contains("AdvanceTier(), invalid state: SKATER_BAIL, exiting"));
    EXPECT_TRUE(log.Contains("SwitchLayer(), invalid state: SKATER_BAIL, exiting"));
}

// A run that ends during a tier load: the load stops with the level, so no
// row streams into a level that is gone.
TEST_F(StreamingFaults, UnloadingTheLevelStopsARunningTierLoad) {
    Load();
    CEndlessPiece* closing = Streamed(endless().skateshopPiece.get()).back();
    endless().EnteredPiece(closing);
    endless().AdvanceTier(zandrel::CTriggerTierTransition::T1_T2);
    g.test().RunFor(0.1);
    endless().UnloadLevel();
    Settle();
    EXPECT_TRUE(endless().activePieces.empty());
    EXPECT_EQ(game().sceneRoots.LevelRoot->childCount(), 0);
    EXPECT_FALSE(endless().loadRoutine.valid());
}

}  // namespace
