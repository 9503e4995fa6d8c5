// An endless run on the build's pieces, played as the ride check plays each
// piece: the line of every piece the skater enters.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// Every layer's run goes on without a bail or a missed step, through the tiers.
TEST(EndlessRide, ARunOnTheBuiltPiecesCrossesTierAfterTier) {
    const struct {
        const char* layer;
        double seconds;
        int tierNumber;        // at least
        const char* ambience;  // the layer's bed
    } runs[] = {{"STREETS", 900.0, 4, "streetsAmbience"},
                {"SUBWAYS", 300.0, 2, "subwaysAmbience"},
                {"ROOFTOPS", 300.0, 2, "rooftopsAmbience"}};
    const auto lines = TableLines();
    ASSERT_FALSE(lines.empty());
    for (const auto& run : runs) {
        SCOPED_TRACE(run.layer);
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
             {std::string(run.ambience), std::string("roll"), std::string("ollie"),
              std::string("land"), std::string("grind"), std::string("GameLoop")}) {
            const bool played = std::any_of(counts.begin(), counts.end(), [&](const auto& c) {
                return c.first.starts_with(slot);
            });
            EXPECT_TRUE(played) << slot << " not among " << heard;
        }
    }
}

}  // namespace
