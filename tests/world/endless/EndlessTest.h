#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGame.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "skater/CSkater.h"
#include "support/EndlessFixtures.h"
#include "support/GameWorld.h"
#include "ui/CMenuHud.h"
#include "world/endless/CEndlessManager.h"
#include "world/endless/CEndlessPiece.h"
#include "world/endless/DEndless.h"

namespace zandrel::testing {

// A booted game in endless mode with a fixture piece, 40 wide and flat, for
// every catalogue name, searched before the game's assets. The game stays in
// the menus, so the skater stands still while rows stream.
class EndlessTest : public ::testing::Test {
public:
    using M = CEndlessManager;

    EndlessTest() : fixtures(dir.path()) {
        booted = g.Boot();
        fixtures.WriteCatalog();
        g->resources().AddRoot(dir.path());
        g.game().SetGameMode(CGame::MODE_ENDLESS);
    }
    void SetUp() override { ASSERT_TRUE(booted); }

    // A piece from a fixture written for the test, as the streaming creates it.
    CEndlessPiece* Make(const EndlessFixtures::Piece& piece, M::ePieceType type = M::NORMAL) {
        if (!fixtures.Write(piece)) return nullptr;
        endless().addingPieceType = type;
        return endless().addPiece(piece.name);
    }
    // A piece from the text of its template.
    CEndlessPiece* MakeRaw(const std::string& name, const std::string& text) {
        if (!fixtures.WriteRaw(name, text)) return nullptr;
        return endless().addPiece(name);
    }

    CGame& game() { return g.game(); }
    M& endless() { return *g.game().EndlessManager; }
    CSkater& skater() { return *g.game().skater; }
    CMenuHud& hud() { return *HudOf(&g.game()); }
    M::CPiecePrefabTier& pools(M::eLayer layer, int tier) {
        return endless().data->PiecePrefabLayers[layer].Tiers[tier];
    }

    // The run start and level load, then the whole first tier load.
    void Load(M::eLayer layer = M::STREETS, int startSpeedIndex = 0) {
        endless().OnBeginRun();
        endless().StartLayer = layer;
        skater().SetStartSpeedIndex(startSpeedIndex);
        endless().LoadLevel();
        Settle();
    }
    // Game time for a tier load to finish.
    void Settle() { g.test().RunFor(1.2); }

    // The streamed pieces of the row, without the kept one.
    std::vector<CEndlessPiece*> Streamed(const CEndlessPiece* kept) {
        std::vector<CEndlessPiece*> out;
        for (const auto& p : endless().activePieces) {
            if (p && p.get() != kept) out.push_back(p.get());
        }
        return out;
    }
    static std::string Name(const CEndlessPiece& piece) {
        return CEndlessPiece::stripName(piece.gameObject().name());
    }

    TempDir dir;
    GameWorld g;
    EndlessFixtures fixtures;
    bool booted = false;
};

}  // namespace zandrel::testing
