// The ride check: its line grammar, and rides on small pieces through the
// game's input on a booted game, judged as the check judges every piece.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/World.h"
#include "support/EndlessFixtures.h"
#include "support/TestWorld.h"
#include "tools/ParkGenerator.h"
#include "tools/content/LevelBuilder.h"
#include "tools/ride/LevelRide.h"
#include "tools/ride/ParkRide.h"
#include "tools/ride/PieceRide.h"
#include "tools/ride/RideFork.h"
#include "tools/ride/RideLine.h"

namespace {

using zandrel::testing::EndlessFixtures;
using zandrel::testing::TempDir;
using zandrel::tools::LevelRide;
using zandrel::tools::ParkCourse;
using zandrel::tools::ParkRide;
using zandrel::tools::PieceRide;
using zandrel::tools::RideLine;
using Kind = RideLine::Kind;

// The program's exit status (-1 when it cannot start), its output's lines in `lines`.
int RunProgram(const std::string& command, std::vector<std::string>& lines) {
    // popen runs the command through a shell, which is what makes the callers' redirections work,
    // and only standard output comes back through the pipe. Lines keep their line break, and one
    // longer than the buffer arrives in pieces.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        lines.emplace_back(buffer);
    // Gives a wait status and not the bare exit code, so callers take it apart with WIFEXITED and
    // WEXITSTATUS.
    return pclose(pipe);
}

// A text that doesn't parse fails the test but still gives back a line without steps. An ASSERT
// can't be used here, since it returns nothing and this function returns a value.
RideLine Line(const std::string& text) {
    std::string error;
    auto line = RideLine::Parse(text, error);
    EXPECT_TRUE(line) << text << ": " << error;
    return line.value_or(RideLine{});
}

TEST(RideLine, ReadsEveryKindOfStep) {
    const RideLine line =
        Line("  ollie@10 trick:NE@11.5 grind:W@12-30 manual:SE@31-40 grab:S@41-43 transfer@44-50");
    // The loop indexes the steps and the expected rows with one counter, so the counts must match
    // first. Slots go clockwise by eighths: NE is 1, SE 3, S 4, W 6. Steps without a direction
    // have -1, and steps at a single point have from equal to to.
    ASSERT_EQ(line.steps.size(), 6u);
    const struct {
        Kind kind;
        int slot;
        float from, to;
    } want[] = {{Kind::Ollie, -1, 10, 10}, {Kind::Trick, 1, 11.5f, 11.5f},
                {Kind::Grind, 6, 12, 30},  {Kind::Manual, 3, 31, 40},
                {Kind::Grab, 4, 41, 43},   {Kind::Transfer, -1, 44, 50}};
    for (std::size_t i = 0; i < line.steps.size(); ++i) {
        SCOPED_TRACE(line.steps[i].text);
        EXPECT_EQ(line.steps[i].kind, want[i].kind);
        EXPECT_EQ(line.steps[i].slot, want[i].slot);
        EXPECT_FLOAT_EQ(line.steps[i].from, want[i].from);
        EXPECT_FLOAT_EQ(line.steps[i].to, want[i].to);
    }
    EXPECT_TRUE(Line("").steps.empty()) << "an empty line just rolls";
}

// Each text has one fault, and the message must contain the fragment beside it. The words nan and
// inf are there because usual number parsing accepts them as floats. The last case starts at 15
// inside a manual from 10 to 20; a start exactly where the step before ends is allowed, as a ride
// further down shows.
TEST(RideLine, NamesTheBadWord) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"ollie10", "\"ollie10\" has no \"@\""},
        {"kickflip@3", "no step \"kickflip\""},
        {"ollie:N@3", "ollie takes no direction"},
        {"transfer:N@3-4", "transfer takes no direction"},
        {"transfer@3", "want X1-X2"},
        {"trick@3", "want a direction"},
        {"trick:UP@3", "want a direction"},
        {"grind:W@30-12", "X1 below X2"},
        {"grind:W@12", "want X1-X2"},
        {"ollie@-2", "want X in metres"},
        {"ollie@nan", "want X in metres"},
        {"ollie@inf", "want X in metres"},
        {"manual:W@10-20 ollie@15", "\"ollie@15\" starts before \"manual:W@10-20\" ends"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RideLine::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

// Pieces of a few features each, from park descriptions, in a folder the
// rides search before the game's assets.
class RideOnFixtures : public ::testing::Test {
protected:
    // Runs before each test in a folder of its own. RideGap leaves a hole from x 14 to 18,
    // RideRail has its rail from 22 to 40, and RideWall stands a wall at 20; the lines in the
    // tests are placed by these numbers, so moving a feature means moving the steps that meet it.
    void SetUp() override {
        Write("RideFlat", 40, "ground Deck 0 40 0");
        Write("RideGap", 40, "ground Near 0 14 0\nground Far 18 40 0");
        Write("RideRail", 60, "ground Deck 0 60 0\nrail Rail 22 40 0.6 -1");
        Write("RideWall", 40, "ground Deck 0 40 0\nwall Wall 20 0 0.4 3");
        // Filled in here and not through the helper, because it needs exits of its own, two on
        // each level.
        EndlessFixtures::Piece layer;
        layer.name = "RideLayerUp";
        layer.park = "ground Deck 0 40 0\nground Roof 25 40 6";
        layer.exits = {{"LEFT", 0, 0}, {"RIGHT", 40, 0}, {"UP_LEFT", 0, 6}, {"UP_RIGHT", 40, 6}};
        ASSERT_TRUE(fixtures.Write(layer));
    }
    void Write(const std::string& name, float width, const std::string& park) {
        EndlessFixtures::Piece piece;
        piece.name = name;
        piece.width = width;
        piece.park = park;
        ASSERT_TRUE(fixtures.Write(piece));
    }
    // Rides the piece by itself, outside a RideFork. The temporary folder is given as an asset
    // root so that the pieces from SetUp are found.
    std::vector<PieceRide::Failure> Ride(const std::string& piece, const std::string& line,
                                         int speed) {
        zandrel::tools::RideWorld::Setup setup;
        setup.assetRoots = {dir.path()};
        return PieceRide(setup, piece, Line(line), speed).Run();
    }
    static std::string Text(const std::vector<PieceRide::Failure>& failures) {
        std::string out;
        for (const auto& f : failures)
            out += "x " + std::to_string(f.x) + ": " + f.what + "\n";
        return out;
    }

    // Must stay declared before fixtures, whose initialiser asks it for the path; members are
    // initialised in order of declaration.
    TempDir dir;
    EndlessFixtures fixtures{dir.path()};
};

// Every row at every speed on a copy of one booted game, as the check rides
// them (each copy starts from the boot, so no ride sees another's).
TEST_F(RideOnFixtures, GoodLinesGetThroughAtEverySpeed) {
    zandrel::tools::RideWorld::Setup setup;
    setup.assetRoots = {dir.path()};
    // Booted once for the fifteen rides below, five rows at three speeds. The pieces are already
    // on disk, since SetUp has run.
    zandrel::tools::RideFork booted(setup);
    const struct {
        const char* piece;
        const char* line;
    } rows[] = {
        {"RideFlat", ""},
        {"RideFlat", "ollie@8 trick:E@9 manual:W@11-30"},
        {"RideFlat", "ollie@8 grab:N@9-11"},
        {"RideGap", "ollie@13"},
        {"RideRail", "ollie@20 grind:W@21-38"},
    };
    for (const auto& row : rows) {
        for (int speed = 0; speed <= 2; ++speed) {
            SCOPED_TRACE(std::string(row.piece) + " \"" + row.line + "\" speed " +
                         std::to_string(speed));
            // Run gives back lines of text, so the failures are put into words inside the copy.
            // The ride takes the world it is handed, which is the copy.
            const auto failures = booted.Run([&](zandrel::tools::RideWorld& world) {
                std::vector<std::string> lines;
                for (const auto& f : PieceRide(setup, row.piece, Line(row.line), speed).Run(world))
                    lines.push_back("x " + std::to_string(f.x) + ": " + f.what);
                return lines;
            });
            EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
        }
    }
}

// Each row provokes one failure on purpose: no ollie before the gap, no way past the wall, a grab
// held beyond the landing, a grind far before the rail, an ollie when already airborne, the wrong
// exit. RideMissing is not among the pieces SetUp writes, so its load has to fail.
TEST_F(RideOnFixtures, EachWayOfFailingHasItsLine) {
    const struct {
        const char* piece;
        const char* line;
        const char* failure;
        float x;  // roughly where, metres
    } rows[] = {
        {"RideGap", "", "fell below the lowest surface", 15},
        {"RideWall", "", "went back from x 20", 15},
        {"RideFlat", "ollie@8 grab:N@9-30", "bailed: landed grabbing", 14},
        {"RideRail", "ollie@5 grind:W@6-12", "grind:W@6-12: no grind between x 6 and 12", 12},
        {"RideFlat", "manual:W@10-12 ollie@12", "ollie@12: no take-off: in the air already", 12},
        {"RideLayerUp", "", "left through RIGHT, not the exit to the other layer", 40},
        {"RideMissing", "", "cannot load Prefabs/Endless/RideMissing", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.piece) + " \"" + row.line + "\"");
        const auto failures = Ride(row.piece, row.line, 0);
        ASSERT_FALSE(failures.empty());
        EXPECT_NE(Text(failures).find(row.failure), std::string::npos) << Text(failures);
        // Only the first failure's place is checked, to within 3 m. It is where the ride was
        // judged: the wall row names x 20 in its message but reports from about 15, after the
        // skater has come back.
        EXPECT_NEAR(failures.front().x, row.x, 3.0f) << Text(failures);
    }
}

// The check as CI runs it: a program over a file of rows, one line per
// failure and exit code 1 on any.
TEST_F(RideOnFixtures, TheProgramPrintsALinePerFailureAndFailsOnAny) {
    const std::string rows = dir.File("rows.txt");
    ASSERT_TRUE(engine::files::WriteAll(rows,
                                        "# piece  line\n"
                                        "RideRail ollie@20 grind:W@21-38\n"
                                        "RideRail grind:W@5-10   # no rail there\n"));
    // Standard error is dropped to keep the shell's and the game's messages out of the test's own
    // output. With two jobs the lines still have to come out in order of speed.
    const std::string command = std::string(ZANDREL_BINARY_DIR) + "/tools/rideCheck --lines " +
                                rows + " --assets " + dir.path() + " --jobs 2 2>/dev/null";
    std::vector<std::string> lines;
    const int status = RunProgram(command, lines);
    // The good row prints nothing, the broken one fails at speeds 0, 1 and 2.
    ASSERT_EQ(lines.size(), 3u) << "one per speed of the broken row";
    for (std::size_t speed = 0; speed < lines.size(); ++speed) {
        const std::string start = "RideRail speed " + std::to_string(speed) + " x ";
        EXPECT_EQ(lines[speed].rfind(start, 0), 0u) << lines[speed];
        EXPECT_NE(lines[speed].find(": grind:W@5-10: no grind between x 5 and 10"),
                  std::string::npos)
            << lines[speed];
    }
    // The exit code means something only after a normal exit, so WIFEXITED is asked first; a
    // program killed by a signal fails here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

// The check rides every case on its own copy of one booted game: what a ride
// changes, in memory or in the data folder, never reaches the next, and a ride
// that crashes or throws costs only its own line.
TEST(RideFork, EachRideStartsFromTheBootAndACrashIsItsOwnLine) {
    zandrel::tools::RideFork booted({});
    // One sample for each way a ride could leave something behind: the clock, the preferences and
    // the data folder. Text, so that two runs can be compared whole.
    auto state = [](zandrel::tools::RideWorld& w) {
        engine::World& world = w.world();
        return std::vector<std::string>{
            std::to_string(world.clock().frameCount()),
            std::to_string(world.prefs().GetInt("RideForkLeft", 0)),
            engine::files::Exists(world.DataPath("left.txt")) ? "file" : "no file"};
    };
    const auto before = booted.Run(state);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[1], "0");
    EXPECT_EQ(before[2], "no file");
    // The return type is spelled out because one return is a bare braced list, from which none can
    // be deduced.
    const auto changed = booted.Run([&](zandrel::tools::RideWorld& w) -> std::vector<std::string> {
        w.world().prefs().SetInt("RideForkLeft", 1);
        if (!engine::files::WriteAll(w.world().DataPath("left.txt"), "left")) return {"unwritten"};
        for (int i = 0; i < 30; ++i)
            w.Frame();
        return state(w);
    });
    // Without this, the comparison that follows would also pass if the ride had changed nothing.
    EXPECT_NE(changed, before) << "the ride did change its copy";
    EXPECT_EQ(booted.Run(state), before);
    // abort ends only the copy's process; the test goes on and gets a single line that tells of
    // the signal.
    const auto crashed =
        booted.Run([](zandrel::tools::RideWorld&) -> std::vector<std::string> { std::abort(); });
    ASSERT_EQ(crashed.size(), 1u);
    EXPECT_NE(crashed[0].find("died of signal"), std::string::npos) << crashed[0];
    // A body that only throws would be deduced to return void, hence the written type.
    const auto threw = booted.Run([](zandrel::tools::RideWorld&) -> std::vector<std::string> {
        throw std::runtime_error("no such piece");
    });
    EXPECT_EQ(threw, std::vector<std::string>{"the ride threw: no such piece"});
    // The booted game must still serve clean copies after a crash and a throw.
    EXPECT_EQ(booted.Run(state), before);
}

// A park's course is its description's one line row.
TEST(ParkCourse, ReadsTheLineRowAndNamesWhatIsWrong) {
    std::string error;
    // The extra spaces and the trailing comment are deliberate: neither may end up in the name or
    // the steps. The row reads as name, end in metres, then the steps.
    const auto course =
        ParkCourse::Parse("ground Deck 0 10 0\nline  Lap  8.5  ollie@3 transfer@4-6  # the lap\n",
                          "Parks/Lap", error);
    ASSERT_TRUE(course) << error;
    EXPECT_EQ(course->name, "Lap");
    EXPECT_EQ(course->templatePath, "Parks/Lap");
    EXPECT_FLOAT_EQ(course->end, 8.5f);
    EXPECT_EQ(course->line.steps.size(), 2u);
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"ground Deck 0 10 0\n", "Parks/Lap: no line row"},
        {"line A 5\nline B 6\n", "line 2: a second line row"},
        {"line A far\n", "line 1: a line row is"},
        {"line A nan\n", "line 1: a line row is"},
        {"line A\n", "line 1: a line row is"},
        {"line A 5 kickflip@2\n", "line 1: \"kickflip@2\": no step"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ParkCourse::Parse(c.text, "Parks/Lap", error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
    EXPECT_FALSE(ParkCourse::Read("/nowhere/Lap.park", error));
}

// Small parks made from descriptions under an assets folder of their own,
// ridden as a practice run on them starts (5 m in).
class RideOnParks : public ::testing::Test {
protected:
    // Writes both forms side by side: the template for the game to load and the description for
    // ParkCourse to read. The path returned is the description's. A second call with the same name
    // overwrites the first park.
    std::string Write(const std::string& name, const std::string& description) {
        const std::string folder = dir.path() + "/assets/Prefabs/Test/";
        std::filesystem::create_directories(folder);
        const auto result = zandrel::tools::GeneratePark(description, name);
        EXPECT_TRUE(result.problems.empty());
        EXPECT_TRUE(engine::files::WriteAll(folder + name + ".tpl", result.templateText));
        EXPECT_TRUE(engine::files::WriteAll(folder + name + ".park", description));
        return folder + name + ".park";
    }
    // The failures, a line each; `trace`, when given, gets the ride's frames.
    std::string Ride(const std::string& name, const std::string& description,
                     std::ostream* trace = nullptr) {
        std::string error;
        auto course = ParkCourse::Read(Write(name, description), error);
        EXPECT_TRUE(course) << error;
        // The error goes back as if it were a ride's failure, so a caller that expects an empty
        // text fails too, and the missing course isn't dereferenced.
        if (!course) return error;
        zandrel::tools::RideWorld::Setup setup;
        setup.assetRoots = {dir.path() + "/assets"};
        ParkRide ride(setup, *course);
        ride.Trace(trace);
        std::string out;
        for (const auto& f : ride.Run())
            out += "x " + std::to_string(f.x) + ": " + f.what + "\n";
        return out;
    }

    TempDir dir;
};

// A volume is given by its centre and width: 110 m about x 40 reaches from -15 to 95, past both
// ends of the deck at -10 and 90. A failsafe that stops short of the deck is itself a failure.
TEST_F(RideOnParks, AParkWithItsFailsafeUnderItIsRiddenToItsEnd) {
    EXPECT_EQ(Ride("RidePark",
                   "ground Deck -10 90 0\nvolume Net failsafe 40 -6 110 2\n"
                   "line Lap 80 ollie@30 trick:E@31\n"),
              "");
}

// The first failsafe is 30 m about x 45, so it starts at 30 and leaves the deck before that
// uncovered. The others span -15 to 65 and cover their decks, which leaves the wall, the 10 m hole
// and the missing transfer as the thing that goes wrong.
TEST_F(RideOnParks, EachWayOfFailingHasItsLine) {
    const struct {
        const char* park;
        const char* failure;
    } rows[] = {
        {"ground Deck -10 60 0\nvolume Net failsafe 45 -6 30 2\nline Lap 50\n",
         "no failsafe under x -10.0 to 29.5"},
        {"ground Deck -10 60 0\nwall Wall 30 0 0.4 3\nvolume Net failsafe 25 -6 80 2\nline Lap "
         "50\n",
         "went back from x 30"},
        {"ground Deck -10 30 0\nground Far 40 60 0\nvolume Net failsafe 25 -6 80 2\nline Lap 50\n",
         "fell into the failsafe"},
        {"ground Deck -10 60 0\nvolume Net failsafe 25 -6 80 2\nline Lap 50 transfer@20-30\n",
         "transfer@20-30: no transfer between x 20 and 30"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.park);
        const std::string failures = Ride("RidePark", row.park);
        EXPECT_NE(failures.find(row.failure), std::string::npos) << failures;
    }
}

// A "ground" face turned sideways stops the board as a wall does, rolled or
// flown into (the board plants on it); only a kerb's low face is rolled onto.
TEST_F(RideOnParks, AGroundBlocksSideStopsTheBoardAsAWallDoes) {
    const std::string course = "ground Deck -10 60 0\nvolume Net failsafe 25 -6 80 2\n";
    const struct {
        const char* block;
        const char* line;
        const char* failure;
        bool plants;
    } rows[] = {
        {"wall Block 30 0 2 1.5\n", "line Lap 50\n", "went back from x 3", false},
        {"ground Block 30 32 1.5\n", "line Lap 50\n", "went back from x 3", false},
        {"ground Block 33 40 1.5\n", "line Lap 50 ollie@32\n", "", true},
        {"ground Kerb 30 40 0.2\n", "line Lap 50\n", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.block) + row.line);
        std::ostringstream trace;
        const std::string failures = Ride("RideBlock", course + row.block + row.line, &trace);
        // Needs its own branch, because searching for an empty text succeeds in any string and
        // would let failures through.
        if (*row.failure == '\0') {
            EXPECT_EQ(failures, "");
        } else {
            EXPECT_NE(failures.find(row.failure), std::string::npos) << failures;
        }
        // Checked in both directions: the jump at 32 has to plant on the face at 33, and the rows
        // that roll must not plant at all.
        EXPECT_EQ(trace.str().find("WALLPLANT") != std::string::npos, row.plants);
    }
}

// The check as CI runs it on the committed park and a broken one: a line per
// failure, named by the course, and exit code 1 on any.
TEST_F(RideOnParks, TheProgramRidesParksBesideThePieces) {
    // The course is called Broken and its file RideBroken, so the lines below show that the
    // program reports by course name. The park has a wall in the way and no failsafe, which makes
    // two failures.
    const std::string broken =
        Write("RideBroken", "ground Deck -10 60 0\nwall Wall 30 0 0.4 3\nline Broken 50\n");
    const std::string command = std::string(ZANDREL_BINARY_DIR) + "/tools/rideCheck --park " +
                                broken + " --assets " + dir.path() + "/assets 2>/dev/null";
    std::vector<std::string> lines;
    const int status = RunProgram(command, lines);
    ASSERT_EQ(lines.size(), 2u);
    // The stretch ends at 50, where the line ends, and not at 60, where the deck does.
    EXPECT_EQ(lines[0].rfind("Broken x -10.0: no failsafe under x -10.0 to 50.0", 0), 0u)
        << lines[0];
    EXPECT_EQ(lines[1].rfind("Broken x ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("went back from x 30"), std::string::npos) << lines[1];
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}

// The career levels as the build made them, each ridden as its spot's run
// starts; a goal needs what its level's line meets.
class RideOnLevels : public ::testing::Test {
protected:
    void SetUp() override {
        const auto text =
            engine::files::ReadAll(std::string(ZANDREL_SOURCE_DIR) + "/assets/Career/Levels.txt");
        ASSERT_TRUE(text);
        table = zandrel::content::ParseLevelTable(*text, "Levels.txt");
        ASSERT_TRUE(table.problems.empty());
    }
    // The first row that holds (or lacks) something to grind.
    const zandrel::content::LevelRow& Row(bool grindable) const {
        for (const auto& row : table.rows) {
            const bool has = std::any_of(
                row.piece.features.begin(), row.piece.features.end(), [](const auto& f) {
                    return f.kind == "rail" || f.kind == "ledge" || f.kind == "handrail" ||
                           f.kind == "clothesline" || f.kind == "highwire";
                });
            // Something to grind may come from the piece's own features or from the row's separate
            // rails and ledges, so both are looked at.
            const bool props = !row.rails.empty() || !row.ledges.empty();
            if ((has || props) == grindable) return row;
        }
        // A reference has to be returned whatever happens, so the failure is recorded and the
        // first row stands in.
        ADD_FAILURE() << "no level " << (grindable ? "with" : "without") << " a rail";
        return table.rows.front();
    }
    const zandrel::content::LevelRow& Named(const std::string& name) const {
        for (const auto& row : table.rows) {
            if (row.piece.name == name) return row;
        }
        ADD_FAILURE() << "no level " << name;
        return table.rows.front();
    }
    // With goals given, the line has to meet them as well as get through; nullopt hands over none
    // from the test. The trace is set before Run, which fills it.
    static std::string Ride(const zandrel::content::LevelRow& row,
                            const std::optional<std::vector<zandrel::CGoal>>& goals,
                            std::ostream* trace = nullptr) {
        LevelRide ride({}, {row.piece.name, row.piece.width, row.piece.ride, row.piece.layerExits},
                       0, goals);
        ride.Trace(trace);
        std::string out;
        for (const auto& f : ride.Run())
            out += "x " + std::to_string(f.x) + ": " + f.what + "\n";
        return out;
    }

    zandrel::content::LevelTable table;
};

// Rides the same goal on two levels, one with something to grind and one without, so the rail is
// what separates passing from failing. The levels are found by what they hold and not by name, so
// the table can be rearranged.
TEST_F(RideOnLevels, AGrindGoalPassesOnARailedLineAndFailsWhereTheLineHasNoRail) {
    zandrel::CGoal grind;
    grind.GoalType = zandrel::CGoalKeywords::GOAL_TRICK;
    grind.TrickName = "any";
    grind.TrickType = zandrel::CGoalKeywords::TRICK_GRIND;
    grind.Distance = 10;
    grind.Times = 1;
    grind.Description = "Grind 10 meters";
    const auto& railed = Row(true);
    EXPECT_EQ(Ride(railed, std::vector{grind}), "") << railed.piece.name;

    const auto& bare = Row(false);
    const std::string failures = Ride(bare, std::vector{grind});
    EXPECT_NE(failures.find("\"Grind 10 meters\" needs a grind or slide, which the line never met"),
              std::string::npos)
        << bare.piece.name << ":\n"
        << failures;
}

// The airs tutorial's boost step slows time on the ground inside the level's
// prompt volumes before the boosts, until its boosts are done, and nowhere
// else on the ground.
TEST_F(RideOnLevels, TheAirsTrainingSlowsTimeInsideItsPromptVolumesBeforeTheBoosts) {
    const auto& row = Named("Training_Airs");
    ASSERT_FALSE(row.prompts.empty());
    std::ostringstream trace;
    EXPECT_EQ(Ride(row, std::nullopt, &trace), "");
    std::istringstream lines(trace.str());
    // Numbers of the prompt volumes in which slow motion was seen on the ground, in the order of
    // the row's prompts.
    std::set<std::size_t> slowedIn;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("(slow motion)") == std::string::npos) continue;
        if (line.find("ROLLING") == std::string::npos && line.find("CROUCHED") == std::string::npos)
            continue;  // the later steps slow the air
        // The frame number at the start of the line is skipped and not counted, so one converted
        // value is the full match.
        float x = 0.0f;
        ASSERT_EQ(std::sscanf(line.c_str(), "%*d x %f", &x), 1) << line;
        // A prompt is a start and a length, here widened by half a metre at each end: one from 20
        // with length 5 takes x from 19.5 to 25.5.
        const auto in = std::find_if(row.prompts.begin(), row.prompts.end(), [&](auto p) {
            return x >= p.first - 0.5f && x <= p.first + p.second + 0.5f;
        });
        ASSERT_NE(in, row.prompts.end()) << line;
        slowedIn.insert(static_cast<std::size_t>(in - row.prompts.begin()));
    }
    // Only the first prompt has to have slowed time.
    EXPECT_TRUE(slowedIn.contains(0)) << "slowed before the first boost";
}

}  // namespace
