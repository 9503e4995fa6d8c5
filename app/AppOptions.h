#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zandrel {

// The command line of the zandrel program.
struct AppOptions {
    std::string dataDir;
    bool headless = false;
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<unsigned> seed;
    std::string scriptPath;
    std::string reportPath;
    // --capture-audio [FILE]: headless, the run's sound mixed by the simulated
    // clock, measured into the report and written to FILE when named.
    bool captureAudio = false;
    std::string capturePath;
    std::string testPiece;
    // --endless: the layer an endless run starts on ("STREETS" unless named).
    std::optional<std::string> endlessLayer;
    // --career CITY SPOT: a career run at that spot.
    std::optional<std::pair<int, int>> careerSpot;
    bool practice = false;  // --practice: a practice run
    // --bot: "tour" or "endless"; none: the player plays.
    std::optional<std::string> bot;
    // Development: a folder searched for resources before the game's own.
    std::string assetsDir;
    bool parseEndless = false;
    std::string screenshotPath;
    // --shot-at N: also the picture and the run's report so far at frame N,
    // named with "-N" before their extension (one run, several moments of it).
    std::vector<long long> shotFrames;
    std::string scenePath;  // empty: the game's own scene
    bool fullscreen = false;
    // The developer configuration (also the setting "developer").
    bool developer = false;
    int width = 1280;
    int height = 720;
    bool help = false;

    // Fills `error` and returns none on a bad command line.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args,
                                           std::string& error);
    static std::string DefaultDataDir();
    static const char* Usage();
};

}  // namespace zandrel
