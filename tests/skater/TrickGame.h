#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CGame.h"
#include "core/CSaveManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UiText.h"
#include "skater/CScoreManager.h"
#include "skater/CSkater.h"
#include "skater/CSkaterAction.h"
#include "skater/CSkaterActionManager.h"
#include "skater/DActions.h"
#include "support/GameWorld.h"
#include "ui/CMenuHudAction.h"

namespace zandrel::testing {

// A booted game whose run skater wears a model with a skater and a board
// animator on the game's clip files, and whose HUD and header carry the
// labels and floating-text slots the scorer writes.
class TrickGame : public ::testing::Test {
protected:
    using A = CSkaterActionManager;

    void SetUp() override;

    CGame& game() { return g.game(); }
    CSkaterActionManager& tricks() { return *g.game().SkaterActionManager; }
    CScoreManager& scorer() { return *g.game().ScoreManager; }
    CSkater& skater() { return *g.game().skater; }
    CSkaterAction& row(A::eSkaterAction a) { return tricks().GetAction(a); }

    // Opens the HUD for a new run from the entry screens, which clears the scorer.
    void StartRun(CGame::eGameMode mode);
    // Rebuilds the trick table from the save record as it now stands, as a launch on it would.
    void RebuildTable(CSaveManager::eDataState state);
    // Rides the current grind or slide frontside or backside; on the lip or not.
    void Ride(bool frontside, bool lipslide = false);
    // The points one AddTrick of `a` adds to the base.
    int PointsOf(A::eSkaterAction a);
    // The traced calls starting with `prefix` since the last clear.
    std::vector<std::string> Calls(const std::string& prefix) { return g.trace().Matching(prefix); }
    void Seconds(double s) { g.test().RunFor(s); }

    GameWorld g;
    engine::Animator* skaterAnim = nullptr;
    engine::Animator* boardAnim = nullptr;
    engine::UiText* multiplierText = nullptr;
    engine::SceneObject* multiplierSign = nullptr;
    engine::UiText* baseText = nullptr;
    engine::UiText* activeText = nullptr;
    engine::UiText* logText = nullptr;
    engine::UiText* scoreText = nullptr;
    engine::UiText* distanceText = nullptr;
    std::vector<CMenuHudAction*> floating;
};

}  // namespace zandrel::testing
