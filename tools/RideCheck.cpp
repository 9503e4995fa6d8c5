// rideCheck [--table FILE | --lines FILE] [--levels FILE] [--park FILE]... [--assets DIR]...
//           [--piece NAME]... [--speed N]... [--jobs N] [--verbose] [--trace]
// Rides every piece alone along its line at speed tiers 0, 1 and 2 (the rider:
// tools/ride/Rider.h) and prints one line per failure, naming the piece, the
// speed, where and what went wrong; exit code 1 on any failure, 2 on bad use.
// The lines come from the piece table (--table, assets/Endless/Pieces.txt),
// or from a file of rows, each a piece's name, then its line (--lines).
// --levels rides every career level of the level table (assets/Career/Levels.txt)
// along its line at the three speed tiers, as its spot's run starts, to its
// finish or its session's end (tools/ride/LevelRide.h), and fails where its
// spot's goals need what the line never met.
// --park rides a park's course once, as a practice run on it starts, from
// its description's line row (assets/Prefabs/Test/Park.park), and checks the
// failsafe under it.
// --verbose shows the game's log, --trace every frame of every ride (x, y,
// the skater's state and action) on standard error.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "tools/content/LevelBuilder.h"
#include "tools/content/PieceTable.h"
#include "tools/ride/LevelRide.h"
#include "tools/ride/ParkRide.h"
#include "tools/ride/PieceRide.h"
#include "tools/ride/RideFork.h"
#include "tools/ride/RideLine.h"
#include "tools/ride/RideWorld.h"

namespace {

using zandrel::tools::LevelRide;
using zandrel::tools::ParkCourse;
using zandrel::tools::ParkRide;
using zandrel::tools::PieceRide;
using zandrel::tools::RideFork;
using zandrel::tools::RideLine;
using zandrel::tools::RideWorld;

struct Options {
    std::string linesFile;
    std::string tableFile;
    std::string levelsFile;
    std::vector<std::string> parks;
    std::vector<std::string> assets;
    std::vector<std::string> pieces;  // none: every piece of the file
    std::vector<int> speeds;          // none: 0, 1 and 2
    int jobs = 1;
    bool verbose = false;
    bool trace = false;
};

struct Row {
    std::string piece;
    RideLine line;
    float width = 0.0f;  // a career level's length
    int layerExits = 0;  // and where its line ends
    bool level = false;
};

// A piece's or a level's row at a speed, or a park's course.
struct Ride {
    const Row* row = nullptr;
    int speed = 0;
    const ParkCourse* park = nullptr;
};

constexpr std::size_t kMaxLinesFileBytes = 1 << 20;

int Usage() {
    std::fputs(
        "usage: rideCheck [--table FILE | --lines FILE] [--levels FILE] [--park FILE]... "
        "[--assets DIR]... [--piece NAME]... [--speed 0|1|2]... [--jobs N] [--verbose] "
        "[--trace]\n",
        stderr);
    return 2;
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--trace") {
            o.trace = true;
        } else if (arg == "--lines" && hasValue) {
            o.linesFile = argv[++i];
        } else if (arg == "--table" && hasValue) {
            o.tableFile = argv[++i];
        } else if (arg == "--levels" && hasValue) {
            o.levelsFile = argv[++i];
        } else if (arg == "--park" && hasValue) {
            o.parks.emplace_back(argv[++i]);
        } else if (arg == "--assets" && hasValue) {
            o.assets.emplace_back(argv[++i]);
        } else if (arg == "--piece" && hasValue) {
            o.pieces.emplace_back(argv[++i]);
        } else if (arg == "--speed" && hasValue) {
            const std::string v = argv[++i];
            if (v != "0" && v != "1" && v != "2") return false;
            o.speeds.push_back(v[0] - '0');
        } else if (arg == "--jobs" && hasValue) {
            const std::string v = argv[++i];
            if (v.empty() || v.size() > 2 || !std::all_of(v.begin(), v.end(), ::isdigit))
                return false;
            o.jobs = std::max(1, std::stoi(v));
        } else {
            return false;
        }
    }
    const bool oneSource = o.linesFile.empty() || o.tableFile.empty();
    return oneSource && (!o.linesFile.empty() || !o.tableFile.empty() || !o.levelsFile.empty() ||
                         !o.parks.empty());
}

// Rows "NAME STEP STEP ..."; '#' starts a comment. Bad rows are reported and count as failures.
bool ReadRows(const std::string& path, std::vector<Row>& rows, std::vector<std::string>& bad) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) ||
        std::filesystem::file_size(path, ec) > kMaxLinesFileBytes) {
        bad.push_back(fmt::format("{}: not a regular file of at most 1 MB", path));
        return false;
    }
    std::ifstream in(path);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        Row row;
        if (!(words >> row.piece)) continue;
        std::string rest, error;
        std::getline(words, rest);
        auto line = RideLine::Parse(rest, error);
        if (!line) {
            bad.push_back(fmt::format("{} line {}: {}", row.piece, number, error));
            continue;
        }
        row.line = std::move(*line);
        rows.push_back(std::move(row));
    }
    return true;
}

// The piece table's rows; its problems are reported and count as failures.
bool ReadTable(const std::string& path, std::vector<Row>& rows, std::vector<std::string>& bad) {
    const auto text = engine::files::ReadAll(path, engine::files::FileKind::Document);
    if (!text) {
        bad.push_back(fmt::format("{}: cannot read the piece table", path));
        return false;
    }
    zandrel::content::PieceTable table = zandrel::content::ParsePieceTable(*text, path);
    bad = std::move(table.problems);
    for (zandrel::content::PieceRow& row : table.rows)
        rows.push_back({row.name, std::move(row.ride)});
    return true;
}

// The level table's rows; its problems are reported and count as failures.
bool ReadLevels(const std::string& path, std::vector<Row>& rows, std::vector<std::string>& bad) {
    const auto text = engine::files::ReadAll(path, engine::files::FileKind::Document);
    if (!text) {
        bad.push_back(fmt::format("{}: cannot read the level table", path));
        return false;
    }
    zandrel::content::LevelTable table = zandrel::content::ParseLevelTable(*text, path);
    for (std::string& problem : table.problems)
        bad.push_back(std::move(problem));
    for (zandrel::content::LevelRow& row : table.rows)
        rows.push_back({row.piece.name, std::move(row.piece.ride), row.piece.width,
                        row.piece.layerExits, true});
    return true;
}

bool Chosen(const Options& o, const std::string& name) {
    return o.pieces.empty() || std::find(o.pieces.begin(), o.pieces.end(), name) != o.pieces.end();
}

// The parks' courses; a description without one is reported and counts as a failure.
void ReadParks(const Options& o, std::vector<ParkCourse>& parks, std::vector<std::string>& bad) {
    for (const std::string& path : o.parks) {
        std::string error;
        if (auto course = ParkCourse::Read(path, error)) {
            parks.push_back(std::move(*course));
        } else {
            bad.push_back(error);
        }
    }
}

std::vector<Ride> Rides(const std::vector<Row>& rows, const std::vector<ParkCourse>& parks,
                        const Options& o) {
    const std::vector<int> speeds = o.speeds.empty() ? std::vector<int>{0, 1, 2} : o.speeds;
    std::vector<Ride> rides;
    for (const Row& row : rows) {
        if (!Chosen(o, row.piece)) continue;
        for (const int speed : speeds)
            rides.push_back({&row, speed});
    }
    for (const ParkCourse& park : parks) {
        if (Chosen(o, park.name)) rides.push_back({nullptr, 0, &park});
    }
    return rides;
}

std::vector<std::string> RidePark(const ParkCourse& park, RideWorld& world, const Options& o) {
    ParkRide check({}, park);
    if (o.trace) {
        std::cerr << fmt::format("{}:\n", park.name);
        check.Trace(&std::cerr);
    }
    std::vector<std::string> out;
    for (const ParkRide::Failure& f : check.Run(world))
        out.push_back(fmt::format("{} x {:.1f}: {}", park.name, f.x, f.what));
    return out;
}

std::vector<std::string> RideLevel(const Row& row, int speed, RideWorld& world, const Options& o) {
    LevelRide check({}, {row.piece, row.width, row.line, row.layerExits}, speed);
    if (o.trace) {
        std::cerr << fmt::format("{} speed {}:\n", row.piece, speed);
        check.Trace(&std::cerr);
    }
    std::vector<std::string> out;
    for (const LevelRide::Failure& f : check.Run(world))
        out.push_back(fmt::format("{} speed {} x {:.1f}: {}", row.piece, speed, f.x, f.what));
    return out;
}

std::vector<std::string> RideOne(const Ride& ride, RideWorld& world, const Options& o) {
    if (ride.park) return RidePark(*ride.park, world, o);
    if (ride.row->level) return RideLevel(*ride.row, ride.speed, world, o);
    PieceRide check({}, ride.row->piece, ride.row->line, ride.speed);
    if (o.trace) {
        std::cerr << fmt::format("{} speed {}:\n", ride.row->piece, ride.speed);
        check.Trace(&std::cerr);
    }
    std::vector<std::string> out;
    for (const PieceRide::Failure& f : check.Run(world))
        out.push_back(
            fmt::format("{} speed {} x {:.1f}: {}", ride.row->piece, ride.speed, f.x, f.what));
    return out;
}

// Rides `rides[i]` for every i of this job, each on its own copy of the job's
// booted game (so no ride depends on the order or on another's state); each
// failure line as "index<TAB>text".
void RideShare(const std::vector<Ride>& rides, const Options& o, int job, std::ostream& out) {
    RideWorld::Setup setup;
    setup.assetRoots = o.assets;
    RideFork booted(setup);
    for (std::size_t i = static_cast<std::size_t>(job); i < rides.size();
         i += static_cast<std::size_t>(o.jobs)) {
        auto ride = [&](RideWorld& world) { return RideOne(rides[i], world, o); };
        for (const std::string& line : booted.Run(ride))
            out << i << '\t' << line << '\n';
    }
}

// Every job in its own process (the game has one thread and globals); their
// lines come back through files and are printed in ride order.
bool RideAll(const std::vector<Ride>& rides, const Options& o, std::vector<std::string>& lines) {
    std::string pattern = (std::filesystem::temp_directory_path() / "rideCheck-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    const std::filesystem::path dir = pattern;
    std::vector<pid_t> children;
    for (int job = 0; job < o.jobs; ++job) {
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            std::ofstream out(dir / std::to_string(job));
            RideShare(rides, o, job, out);
            out.flush();
            _exit(out ? 0 : 3);
        }
        children.push_back(pid);
    }
    bool ok = true;
    for (const pid_t pid : children) {
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    }
    std::vector<std::pair<std::size_t, std::string>> indexed;
    for (int job = 0; job < o.jobs; ++job) {
        std::ifstream in(dir / std::to_string(job));
        for (std::string text; std::getline(in, text);) {
            const auto tab = text.find('\t');
            if (tab == std::string::npos) continue;
            indexed.emplace_back(std::stoul(text.substr(0, tab)), text.substr(tab + 1));
        }
    }
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [index, text] : indexed)
        lines.push_back(std::move(text));
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) return Usage();
    engine::Log::SetConsole(o.verbose);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Row> rows;
    std::vector<std::string> lines;
    bool read = !o.tableFile.empty()   ? ReadTable(o.tableFile, rows, lines)
                : !o.linesFile.empty() ? ReadRows(o.linesFile, rows, lines)
                                       : true;
    if (!o.levelsFile.empty()) read = ReadLevels(o.levelsFile, rows, lines) && read;
    std::vector<ParkCourse> parks;
    ReadParks(o, parks, lines);
    if (!read) {
        for (const std::string& line : lines)
            std::puts(line.c_str());
        return 1;
    }
    const std::vector<Ride> rides = Rides(rows, parks, o);
    if (!RideAll(rides, o, lines)) lines.emplace_back("rideCheck: a job did not finish");
    for (const std::string& line : lines)
        std::puts(line.c_str());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto levels =
        std::count_if(rows.begin(), rows.end(), [](const Row& r) { return r.level; });
    std::fprintf(stderr,
                 "rideCheck: %zu rides of %zu pieces, %zu levels and %zu parks, %zu failures, "
                 "%.1f s\n",
                 rides.size(), rows.size() - static_cast<std::size_t>(levels),
                 static_cast<std::size_t>(levels), parks.size(), lines.size(), seconds);
    return lines.empty() ? 0 : 1;
}
