// An endless run on the build's pieces, played as the ride check plays each
// piece: the line of every piece the skater enters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include "RideLines.h"
#include "core/CGame.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "skater/CSkater.h"
#include "tools/content/PieceTable.h"
#include "tools/ride/EndlessRider.h"
#include "tools/ride/RideWorld.h"
#include "world/endless/CEndlessManager.h"

namespace {

using zandrel::testing::TableLines;

using zandrel::CSkater;
using zandrel::tools::EndlessRider;
using zandrel::tools::RideLine;
using zandrel::tools::RideWorld;

struct LayerRun {
    const char* layer;
    double seconds;
    int tierNumber;        // at least
    const char* ambience;  // the layer's bed
    friend void PrintTo(const LayerRun& r, std::ostream* os) { *os << r.layer; }
};

// One case a layer, each on its own booted game, so the three run side by side.
class EndlessRide : public ::testing::TestWithParam<LayerRun> {};

// Every layer's run goes on without a bail or a missed step, through the tiers.
TEST_P(EndlessRide, ARunOnTheBuiltPiecesCrossesTierAfterTier) {
    const LayerRun& run = GetParam();
    const auto lines = TableLines();
    ASSERT_FALSE(lines.empty());
    RideWorld world({});
    ASSERT_TRUE(world.booted());
    ASSERT_TRUE(world.StartEndless(run.layer));
    zandrel::CGame& game = world.game();
    EndlessRider rider(game, lines);
    const int frames = static_cast<int>(run.seconds / engine::Clock::kFixedStepSeconds);
    int frame = 0;
    for (; frame < frames && game.skater->SkaterState != CSkater::SKATER_BAIL; ++frame) {
        rider.BeforeFrame();
        world.Frame();
        rider.AfterFrame();
    }
    std::string ridden;
    for (const std::string& piece : rider.pieces())
        ridden += piece + "\n";
    std::string missed;
    for (const auto& m : rider.misses())
        missed += m.piece + " x " + std::to_string(m.miss.x) + ": " + m.miss.what + "\n";
    EXPECT_EQ(frame, frames) << "bailed at x " << game.skater->transform().position().x
                             << " after\n"
                             << ridden << missed;
    EXPECT_GE(game.EndlessManager->TierNumber, run.tierNumber) << ridden;
    EXPECT_EQ(missed, "");
    // It sounds: the layer's bed, the wheels, the tricks, the rails and the song.
    const auto counts = game.world().GetSystem<engine::AudioSystem>()->mixer().PlayCounts();
    std::string heard;
    for (const auto& [clip, count] : counts)
        heard += clip + " ";
    for (const std::string& slot :
         {std::string(run.ambience), std::string("roll"), std::string("ollie"), std::string("land"),
          std::string("grind"), std::string("GameLoop")}) {
        const bool played = std::any_of(counts.begin(), counts.end(),
                                        [&](const auto& c) { return c.first.starts_with(slot); });
        EXPECT_TRUE(played) << slot << " not among " << heard;
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, EndlessRide,
                         ::testing::Values(LayerRun{"STREETS", 900.0, 4, "streetsAmbience"},
                                           LayerRun{"SUBWAYS", 300.0, 2, "subwaysAmbience"},
                                           LayerRun{"ROOFTOPS", 300.0, 2, "rooftopsAmbience"}),
                         [](const auto& info) { return std::string(info.param.layer); });

}  // namespace
