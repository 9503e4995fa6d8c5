/*
 * Drives a checkpoint by hand and checks what a crossing changes in the game around it. A crossing
 * is a pair of hits, one on entering and one on leaving, with the skater's direction set before
 * each, so no physics takes part. The rig builds a piece with one checkpoint. A test sets the
 * checkpoint's type and the skater's state, calls Initialize and then crosses. Results are read
 * from the respawn point, the endless manager's current piece, the particles and the counts of
 * recorded calls. The last tests cover Initialize itself, the lookup on a spawned object and
 * loading from a template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelRig.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiText.h"
#include "presentation/audio/CSoundManager.h"
#include "progression/career/CLevel.h"
#include "ui/UIPopScale.h"
#include "world/endless/CEndlessPiece.h"
#include "world/level/CCheckpoint.h"

using zandrel::CCheckpoint;
using zandrel::CGame;
using zandrel::CSkater;
using zandrel::testing::LevelRig;

namespace {

// One checkpoint of a piece in a game at play; the first crossing is spent
// unless a test wants it.
struct CheckpointRig : LevelRig {
    explicit CheckpointRig(CGame::eGameMode mode) {
        Play(mode);
        engine::SceneObject& pieceObject = w->CreateObject("Piece");
        piece = &pieceObject.AddComponent<zandrel::CEndlessPiece>();
        engine::SceneObject& object = w->CreateObject("Checkpoint", &pieceObject.transform());
        // The height is read back as OffsetY after Initialize, so the Initialize test depends on
        // this 2.5.
        object.transform().SetLocalPosition({0.0f, 2.5f, 0.0f});
        checkpoint = &object.AddComponent<CCheckpoint>();
        engine::SceneObject& fx = w->CreateObject("Particles", &object.transform());
        checkpoint->Particles = &fx.AddComponent<engine::ParticleSystem>();
        // Stopped here so that isPlaying can later be true only because a crossing started the
        // effect.
        checkpoint->Particles->Stop();
        // A respawn point that is already set is what marks the first crossing as spent. Tests of
        // the first crossing set it back to null after building the rig.
        game->RespawnPoint = &w->CreateObject("Earlier").AddComponent<CCheckpoint>();
    }

    // Enters moving `in` and leaves moving `out` (-1 left, 1 right).
    void Cross(int in, int out) {
        // The checkpoint takes the direction from the skater at the moment of each hit, so it has
        // to be set before the call. Different values for in and out stand for a skater who turns
        // round inside.
        game->skater->horizontalDirection = in;
        checkpoint->HitCheckpoint(true);
        game->skater->horizontalDirection = out;
        checkpoint->HitCheckpoint(false);
    }

    // Both point at components of objects created in the rig's world, so they must not be used
    // after the rig is gone.
    zandrel::CEndlessPiece* piece = nullptr;
    CCheckpoint* checkpoint = nullptr;
};

// In an endless run an ENDLESS checkpoint counts only when LEFT is crossed with 1 or RIGHT with
// -1; the UP and DOWN exits don't count. A career run takes a CAREER checkpoint in either
// direction, provided entry and exit agree, and takes ENDLESS ones only while a piece or level is
// being tested.
TEST(Checkpoint, CrossingsCountByModeTypeExitAndDirection) {
    // The outcomes differ in how far a crossing gets. EFFECT_ONLY plays the effect but leaves the
    // respawn point alone. TEST_LEVEL also moves the respawn point, without telling either
    // manager. TEST_PIECE adds EnteredPiece but no checkpoint sound or particles, and CONTINUING
    // sets the current piece without EnteredPiece.
    enum Report { NOTHING, EFFECT_ONLY, ENDLESS, CAREER, TEST_PIECE, TEST_LEVEL, CONTINUING };
    struct Row {
        CGame::eGameMode mode;
        CCheckpoint::eCheckpointType type;
        CCheckpoint::eLocation location;
        int in, out;
        Report report;
        // BAILING and CONTINUE become a skater state, while the two TESTING values are set on the
        // career manager instead. The default lets ordinary rows leave the field out.
        enum { PLAYING, BAILING, TESTING_PIECE, TESTING_LEVEL, CONTINUE } skater = PLAYING;
    };
    using C = CCheckpoint;
    const auto E = CGame::MODE_ENDLESS;
    const auto K = CGame::MODE_CAREER;
    // clang-format off
    const Row rows[] = {
        {E, C::ENDLESS, C::LEFT,       1,  1, ENDLESS},
        {E, C::ENDLESS, C::LEFT,      -1, -1, NOTHING},
        {E, C::ENDLESS, C::RIGHT,     -1, -1, ENDLESS},
        {E, C::ENDLESS, C::RIGHT,      1,  1, NOTHING},
        {E, C::ENDLESS, C::LEFT,       1, -1, NOTHING},   // turned round inside
        {E, C::ENDLESS, C::RIGHT,     -1,  1, NOTHING},
        {E, C::ENDLESS, C::UP_LEFT,    1,  1, NOTHING},
        {E, C::ENDLESS, C::UP_RIGHT,  -1, -1, NOTHING},
        {E, C::ENDLESS, C::DOWN_LEFT,  1,  1, NOTHING},
        {E, C::ENDLESS, C::DOWN_RIGHT,-1, -1, NOTHING},
        {E, C::CAREER,  C::LEFT,       1,  1, EFFECT_ONLY},
        {E, C::CAREER,  C::UP_LEFT,    1,  1, NOTHING},
        {E, C::ENDLESS, C::LEFT,       1,  1, NOTHING,    Row::BAILING},
        {E, C::ENDLESS, C::LEFT,       1,  1, CONTINUING, Row::CONTINUE},
        {K, C::CAREER,  C::LEFT,       1,  1, CAREER},
        {K, C::CAREER,  C::LEFT,      -1, -1, CAREER},
        {K, C::CAREER,  C::UP_RIGHT,  -1, -1, CAREER},
        {K, C::CAREER,  C::LEFT,       1, -1, NOTHING},
        {K, C::ENDLESS, C::LEFT,       1,  1, NOTHING},
        {K, C::ENDLESS, C::RIGHT,     -1, -1, NOTHING},
        {K, C::CAREER,  C::LEFT,       1,  1, NOTHING,    Row::BAILING},
        {K, C::ENDLESS, C::LEFT,       1,  1, TEST_PIECE, Row::TESTING_PIECE},
        {K, C::ENDLESS, C::DOWN_LEFT, -1, -1, TEST_PIECE, Row::TESTING_PIECE},
        {K, C::ENDLESS, C::LEFT,       1,  1, TEST_LEVEL, Row::TESTING_LEVEL},
        {CGame::MODE_MULTIPLAYER, C::CAREER,  C::LEFT, 1, 1, NOTHING},
        {CGame::MODE_MULTIPLAYER, C::ENDLESS, C::LEFT, 1, 1, NOTHING},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << row.mode << " type " << row.type << " location " << row.location
                     << " in " << row.in << " out " << row.out << " skater " << row.skater);
        // Each row gets a new rig because the call counts add up over a rig's life, and the checks
        // expect exactly 0 or 1.
        CheckpointRig rig(row.mode);
        CCheckpoint& cp = *rig.checkpoint;
        // The type must be set before Initialize, which uses it with the game mode to decide
        // whether to hide the dressing. The checkpoint's own sounds are passed back in, so they
        // keep their defaults, which the sound check below names as SIDEWALK and STREETS.
        cp.Type = row.type;
        cp.Initialize(rig.game, rig.piece, row.location, cp.TerrainSound, cp.AmbienceSound);
        CCheckpoint* earlier = rig.game->RespawnPoint.get();
        auto& skater = *rig.game->skater;
        if (row.skater == Row::BAILING) skater.SkaterState = CSkater::SKATER_BAIL;
        if (row.skater == Row::CONTINUE) skater.SkaterState = CSkater::SKATER_CONTINUE;
        if (row.skater == Row::TESTING_PIECE) rig.game->CareerManager->TestPiece = rig.piece;
        auto& level = rig.w->CreateObject("Level").AddComponent<zandrel::CLevel>();
        if (row.skater == Row::TESTING_LEVEL) rig.game->CareerManager->TestLevel = &level;

        rig.Cross(row.in, row.out);

        // For the endless row with a CAREER checkpoint and EFFECT_ONLY, crossed is true while
        // respawn and loud are false. The effect is then expected once and the exit direction is
        // 1, but the respawn point stays at the earlier one and no sound plays.
        const bool crossed = row.report != NOTHING;
        const bool respawn = crossed && row.report != EFFECT_ONLY;
        const bool loud = row.report == ENDLESS || row.report == CAREER;
        EXPECT_EQ(rig.game->RespawnPoint.get(), respawn ? &cp : earlier);
        // A crossing that doesn't count leaves the exit direction at 0, even though the skater
        // left with 1 or -1.
        EXPECT_EQ(cp.SkaterExitDirection, crossed ? row.out : 0);
        EXPECT_EQ(
            rig.Count(row.out == 1 ? "CFxManager::DoEnvironmentEffect(CROSS_CHECKPOINT, 1, 0, 0)"
                                   : "CFxManager::DoEnvironmentEffect(CROSS_CHECKPOINT, -1, 0, 0)"),
            crossed ? 1 : 0);
        EXPECT_EQ(rig.Count("CSoundManager::TriggeredCheckpoint(SIDEWALK, STREETS)"),
                  respawn ? 1 : 0);
        EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(CHECKPOINT)"), loud ? 1 : 0);
        EXPECT_EQ(cp.Particles->isPlaying(), loud);
        EXPECT_EQ(rig.Count("CEndlessManager::EnteredPiece"),
                  row.report == ENDLESS || row.report == TEST_PIECE ? 1 : 0);
        EXPECT_EQ(rig.Count("CCareerManager::OnEnterCheckpoint"), row.report == CAREER ? 1 : 0);
        // Entering a piece makes it the endless manager's current piece, as a continue does.
        const bool entered =
            row.report == ENDLESS || row.report == TEST_PIECE || row.report == CONTINUING;
        EXPECT_EQ(rig.game->EndlessManager->currentPiece.get(), entered ? rig.piece : nullptr);
        if (row.skater == Row::BAILING) {
            // The skater bails through both hits, so the entry with direction 1 must be ignored as
            // well as the exit.
            EXPECT_EQ(cp.SkaterEnterDirection, 0) << "a bail stores nothing";
        }
    }
}

TEST(Checkpoint, TheFirstCrossingOfARunBringsTheHudUp) {
    for (const bool screenshots : {false, true}) {
        for (const bool plusTimeShowing : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "screenshots " << screenshots << " plus time " << plusTimeShowing);
            CheckpointRig rig(CGame::MODE_ENDLESS);
            rig.checkpoint->Initialize(rig.game, rig.piece, CCheckpoint::LEFT,
                                       CCheckpoint().TerrainSound, CCheckpoint().AmbienceSound);
            rig.game->RespawnPoint = nullptr;  // the skater was just placed
            rig.game->ScreenShotMode = screenshots;
            zandrel::CMenuHud& hud = *rig.game->MenuManager->menuHud;
            engine::SceneObject& label = rig.w->CreateObject("PlusTime", &hud.transform());
            // An inactive label stands for no added time on show, in which case the crossing must
            // neither pop it nor start its particles.
            label.SetActive(plusTimeShowing);
            hud.PlusTimeRemaining = &label.AddComponent<engine::UiText>();
            hud.PlusTimeRemainingPop = &label.AddComponent<zandrel::UIPopScale>();
            engine::SceneObject& fx = rig.w->CreateObject("PlusTimeFx");
            hud.PlusTimeRemainingFx = &fx.AddComponent<engine::ParticleSystem>();
            hud.PlusTimeRemainingFx->Stop();
            // Moves the clock on, so that the expected ad start time can't be matched by a value
            // left from the start of the game.
            rig.w.RunFor(3.0);
            // No game time passes during Cross, so the time read here can be compared exactly with
            // the one the crossing stores.
            const double crossedAt = rig.w->clock().preciseTime();

            rig.Cross(1, 1);
            EXPECT_TRUE(hud.gameObject().activeSelf());
            EXPECT_EQ(rig.Count("CMenuHud::StopPops"), 1);
            EXPECT_EQ(rig.Count("CMenuHud::PulseNewGoals"), 1);
            EXPECT_EQ(rig.Count("UIPopScale::Pop"), plusTimeShowing ? 1 : 0);
            EXPECT_EQ(hud.PlusTimeRemainingFx->isPlaying(), plusTimeShowing);
            EXPECT_EQ(rig.game->MenuManager->menuHeader->gameObject().activeSelf(), !screenshots);
            EXPECT_DOUBLE_EQ(rig.game->adRules.minimumTimeForAdStart, crossedAt);

            // The first crossing made this checkpoint the respawn point, so the second is an
            // ordinary one. StopPops stays at 1 while EnteredPiece goes from 1 to 2.
            rig.Cross(1, 1);
            EXPECT_EQ(rig.Count("CMenuHud::StopPops"), 1) << "only the first crossing";
            EXPECT_EQ(rig.Count("CEndlessManager::EnteredPiece"), 2);
        }
    }
}

TEST(Checkpoint, AfterAContinueTheFirstCrossingShowsTheHudButOnlySetsThePiece) {
    CheckpointRig rig(CGame::MODE_ENDLESS);
    rig.checkpoint->Initialize(rig.game, rig.piece, CCheckpoint::RIGHT, CCheckpoint().TerrainSound,
                               CCheckpoint().AmbienceSound);
    rig.game->RespawnPoint = nullptr;
    // Combines the two special cases: a null respawn point still brings the HUD up, while the
    // continue state keeps EnteredPiece and the checkpoint sound from happening.
    rig.game->skater->SkaterState = CSkater::SKATER_CONTINUE;
    rig.Cross(-1, -1);
    EXPECT_EQ(rig.Count("CMenuHud::StopPops"), 1);
    EXPECT_EQ(rig.Count("CFxManager::DoEnvironmentEffect(CROSS_CHECKPOINT, -1, 0, 0)"), 1);
    EXPECT_EQ(rig.game->EndlessManager->currentPiece.get(), rig.piece);
    EXPECT_EQ(rig.Count("CEndlessManager::EnteredPiece"), 0);
    EXPECT_EQ(rig.Count("CSoundManager::DoSoundTrigger(CHECKPOINT)"), 0);
}

TEST(Checkpoint, InitializeTakesItsPlaceAndAnEndlessExitHidesItsDressingInACareerRun) {
    struct Row {
        CGame::eGameMode mode;
        CCheckpoint::eCheckpointType type;
        // The name of a child object of the checkpoint. Both spellings must be found, so the rows
        // differ in the case of the first letter.
        const char* dressing;
        bool hidden;
    };
    const Row rows[] = {
        {CGame::MODE_CAREER, CCheckpoint::ENDLESS, "static", true},
        {CGame::MODE_CAREER, CCheckpoint::ENDLESS, "Static", true},
        {CGame::MODE_CAREER, CCheckpoint::CAREER, "static", false},
        {CGame::MODE_ENDLESS, CCheckpoint::ENDLESS, "static", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mode << " " << row.type << " " << row.dressing);
        CheckpointRig rig(row.mode);
        CCheckpoint& cp = *rig.checkpoint;
        // The child has to exist before Initialize, since that is the call that hides it.
        engine::SceneObject& dressing = rig.w->CreateObject(row.dressing, &cp.transform());
        cp.Type = row.type;
        // A leftover entry direction that Initialize must clear to 0, so that it can't pair with a
        // later exit.
        cp.SkaterEnterDirection = 1;
        cp.Initialize(rig.game, rig.piece, CCheckpoint::DOWN_RIGHT, CCheckpoint().TerrainSound,
                      CCheckpoint().AmbienceSound);
        EXPECT_EQ(dressing.activeSelf(), !row.hidden);
        EXPECT_EQ(cp.OffsetY, 2.5f);
        EXPECT_EQ(cp.Location, CCheckpoint::DOWN_RIGHT);
        EXPECT_EQ(cp.endlessPiece.get(), rig.piece);
        EXPECT_EQ(cp.SkaterEnterDirection, 0);
        EXPECT_EQ(cp.xForm.get(), &cp.transform());
    }
    // With a null game there is no mode to compare with, so even an ENDLESS exit called "static"
    // must leave its child visible, and the null piece must be accepted.
    LevelRig authoring;  // no game: nothing hides
    engine::SceneObject& object = authoring.w->CreateObject("Checkpoint");
    engine::SceneObject& dressing = authoring.w->CreateObject("static", &object.transform());
    object.AddComponent<CCheckpoint>().Initialize(nullptr, nullptr, CCheckpoint::LEFT,
                                                  CCheckpoint().TerrainSound,
                                                  CCheckpoint().AmbienceSound);
    EXPECT_TRUE(dressing.activeSelf());
}

TEST(Checkpoint, ASpawnedObjectWithoutItsCheckpointIsSkippedWithALine) {
    LevelRig rig;
    // The capture has to be in place before the lookup, or the line would be missed. The message
    // names the prefab path and the container passed in, not the object's own name.
    engine::LogCapture logs;
    engine::SceneObject& plain = rig.w->CreateObject("Gate (Clone)");
    EXPECT_EQ(CCheckpoint::OfSpawned(plain, "Prefabs/Checkpoints/Gate", "Piece"), nullptr);
    EXPECT_TRUE(
        logs.Contains("# # # CAN'T FIND: CCheckpoint on Prefabs/Checkpoints/Gate in container: "
                      "Piece !!!"));
    // The same object is looked up again once it has the component, so the component alone makes
    // the difference between null and a result.
    auto& checkpoint = plain.AddComponent<CCheckpoint>();
    EXPECT_EQ(CCheckpoint::OfSpawned(plain, "Prefabs/Checkpoints/Gate", "Piece"), &checkpoint);
}

TEST(Checkpoint, TheTemplateNamesItsTypeExitAndParticles) {
    LevelRig rig;
    // The Particles value refers to the child object by name, before that child is declared, and
    // must end up as the particle system on it.
    rig.Write("Fixture/Finish", R"(object Finish
  component CCheckpoint Type=CAREER Location=UP_LEFT Particles=@Fx
  object Fx
    component ParticleSystem playOnAwake=false
)");
    const CCheckpoint& cp = *rig.Make("Fixture/Finish")->GetComponent<CCheckpoint>();
    EXPECT_EQ(cp.Type, CCheckpoint::CAREER);
    EXPECT_EQ(cp.Location, CCheckpoint::UP_LEFT);
    // Stops the test here when the reference wasn't resolved, because the next line dereferences
    // it.
    ASSERT_TRUE(cp.Particles);
    EXPECT_EQ(cp.Particles->gameObject().name(), "Fx");
}

}  // namespace
