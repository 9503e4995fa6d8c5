// The content linter on a catalogue piece broken in every way it checks,
// found before the build's pieces: one line per fault, naming the piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "support/TestWorld.h"
#include "tools/lint/ContentLint.h"
#include "tools/ride/RideWorld.h"

namespace {

using zandrel::testing::TempDir;

// Besides its faults the piece holds near misses that must stay silent. Block spans x 73 to 77 (75
// plus and minus half of 4) and stands 2 high with no wall, so its face at 73.0 is reported.
// Plinth spans 83 to 85, but the wall boxes end at 83.0 and begin at 85.0, covering both faces.
// Step has bare faces too, yet rises only 0.2. RailA names RailB, which names nothing back, and
// GapStart has no other side at all.
constexpr const char* kBrokenPiece = R"(object endless_Streets_T1_100
  component CEndlessPiece layer=STREETS width=100
    record CheckpointsData ObjectName=EndlessCheckpoint Path="Prefabs/Checkpoints/" Position=0,0,0 CheckpointLocation=LEFT
    record CheckpointsData ObjectName=EndlessCheckpoint Path="Prefabs/Checkpoints/" Position=90,0,0 CheckpointLocation=RIGHT
  object checkpoints
  object Ground tag=ground layer=9 position=50,-0.5,0 scale=100,1,8
    component MeshCollider mesh=box
  object Kerb tag=grnd layer=9 position=20,0.1,0 scale=1,0.2,8
    component MeshCollider mesh=box
  object GapStart tag=gap position=28,4,0
    component BoxCollider isTrigger=true size=0.5,8,8
    component CTriggerGap Name="Kicker Gap" Score=250 Side=0
  object RailA tag=grindTrigger position=57,0.6,0
    component BoxCollider isTrigger=true size=6,0.8,8
    component CTriggerGrind siblings=[@RailB]
  object RailB tag=grindTrigger position=63,0.6,0
    component BoxCollider isTrigger=true size=6,0.8,8
    component CTriggerGrind
  object Tier tag=tier position=90,12,0
    component BoxCollider isTrigger=true size=0.5,30,8
    component CTriggerTierTransition tierDivision=0
  object Block tag=ground layer=9 position=75,1,0 scale=4,2,8
    component MeshCollider mesh=box
  object Step tag=ground layer=9 position=45,0.1,0 scale=2,0.2,8
    component MeshCollider mesh=box
  object Plinth tag=ground layer=9 position=84,0.5,0 scale=2,1,8
    component MeshCollider mesh=box
  object PlinthWallW tag=wall layer=9 position=82.95,0.5,0 scale=0.1,1,8
    component MeshCollider mesh=box
  object PlinthWallE tag=wall layer=9 position=85.05,0.5,0 scale=0.1,1,8
    component MeshCollider mesh=box
  object Look
    component MeshRenderer mesh=Models/Endless/NoSuchMesh
)";

TEST(ContentLint, EachBreachOfTheContractIsALineNamingThePiece) {
    TempDir dir;
    // The file carries the name of a piece in the shipped table, so it stands in for that one and
    // the linter meets it under a known name.
    ASSERT_TRUE(engine::files::CreateDirectories(dir.File("Prefabs/Endless")));
    ASSERT_TRUE(engine::files::WriteAll(dir.File("Prefabs/Endless/endless_Streets_T1_100.tpl"),
                                        kBrokenPiece));
    zandrel::tools::RideWorld::Setup setup;
    setup.assetRoots = {dir.path()};
    zandrel::tools::RideWorld world(setup);
    // Linting needs the booted game, since one of the expected lines is what the game itself logs.
    ASSERT_TRUE(world.booted());
    zandrel::tools::ContentLint lint(world);
    lint.LintPieces({});

    std::vector<std::string> lines;
    for (const std::string& p : lint.problems())
        if (p.rfind("endless_Streets_T1_100: ", 0) == 0) lines.push_back(p);
    // If the sizes differ, some problem names another piece or none.
    EXPECT_EQ(lines.size(), lint.problems().size()) << "every other piece is sound";
    const char* expected[] = {
        "the RIGHT exit is at x 90, the width is 100",
        "grind RailA names a sibling that does not name it back",
        "gap GapStart and its OtherSide do not name each other",
        "tag \"grnd\" on Kerb is neither a trigger's nor a surface's",
        "\"tier\" volume on a piece that is not a tier transition",
        "the game logged: # # # CAN'T FIND: Models/Endless/NoSuchMesh !!!",
        "the \"ground\" face of Block at x 73.0",
    };
    // Each fragment may sit anywhere in any line, so the order in which the linter reports is
    // free.
    for (const char* line : expected) {
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(line) != std::string::npos;
        });
        EXPECT_TRUE(found) << line;
    }
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    // The search above proves that no expected fault is absent; the count proves that there is no
    // extra one. With seven fragments, an eighth line, say for Step or Plinth, fails here and the
    // whole list is printed.
    EXPECT_EQ(lines.size(), std::size(expected)) << all;
}

}  // namespace
