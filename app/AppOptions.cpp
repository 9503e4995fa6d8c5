/*
 * Turns the command line into an AppOptions value or a one-line error, and starts nothing itself.
 * Parse goes through the arguments once from left to right, lets an option take its values by
 * moving the index on, and checks only at the end which options may stand together. The first
 * problem found ends it with nullopt and a text in error, which is left untouched on success. Form
 * and range are settled here, so App can rely on them, but whether a career spot exists is left to
 * App.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace zandrel {
namespace {

constexpr double kMaxSeconds = 1e9;  // about 31 years

// True only when the whole text is a number that fits T. "12x" stops at the x and fails, as do an
// empty text, a leading space or plus sign, and a value too large for T. The program's locale has
// no influence.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

// Written by hand beside Parse, so a new option has to be added in both. The text is one string
// literal and the pointer stays valid for the whole program.
const char* AppOptions::Usage() {
    return "usage: zandrel [options]\n"
           "  --headless          no window and no sound; the clock is simulated\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds (simulated when headless), 0 to 1e9\n"
           "  --seed N            fix the random generator\n"
           "  --script FILE       play timed input events from FILE\n"
           "  --report FILE       write a JSON summary of the run at exit\n"
           "  --capture-audio [FILE]  headless: mix the run's sound by the simulated clock,\n"
           "                      measure it into the report and write it to FILE (WAVE)\n"
           "  --data-dir DIR      where saves, preferences and logs live\n"
           "  --test-piece PATH   start a run on a template at once (development)\n"
           "  --endless [LAYER]   start an endless run on STREETS, SUBWAYS or ROOFTOPS once\n"
           "                      the front end is up (development; STREETS by default)\n"
           "  --bot [PLAN]        play by itself: tour (every mode and page once, then quit)\n"
           "                      or endless (endless runs until --seconds)\n"
           "  --assets DIR        search DIR for resources before the game's own (development)\n"
           "  --career CITY SPOT  start a career run at that spot once the front end is up\n"
           "  --practice          start a practice run in the shop's practice area once the\n"
           "                      front end is up (development)\n"
           "  --parse-endless     write the endless catalog rows to endlessGoals.log in the\n"
           "                      data folder, then exit (development)\n"
           "  --scene PATH        start this scene instead of the game's (development)\n"
           "  --dev               the developer configuration: the aircraft paths' keys\n"
           "  --screenshot FILE   write a PNG of the last frame drawn (frames are 1/60 s)\n"
           "  --shot-at N         with --screenshot: also the picture at frame N as FILE-N.png,\n"
           "                      and the run's report so far as REPORT-N.json (repeatable)\n"
           "  --size WxH          window size (default 1280x720)\n"
           "  --fullscreen        fill the screen\n";
}

// The first variable that is set and not empty decides. ZANDREL_DATA_DIR is used as it stands,
// while the others get a folder appended: with HOME as /home/u the result is
// /home/u/.local/share/zandrel2. With none of them set, the folder is relative to the working
// directory.
std::string AppOptions::DefaultDataDir() {
    if (const char* env = std::getenv("ZANDREL_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/zandrel2";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/zandrel2";
    return ".zandrel2";
}

std::optional<AppOptions> AppOptions::Parse(const std::vector<std::string>& args,
                                            std::string& error) {
    AppOptions o;
    // Filled in before the arguments are read, so --data-dir simply overwrites it.
    o.dataDir = DefaultDataDir();
    // A value given again replaces the earlier one, except for --shot-at, which adds to a list.
    // Options that take values move i on themselves, and the loop's own step then goes past the
    // last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one that begins with dashes, unlike
        // the optional values of --endless, --bot and --capture-audio. At the end of the list it
        // sets the error and leaves out as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--parse-endless") {
            o.parseEndless = true;
        } else if (a == "--dev") {
            o.developer = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            // Zero is allowed and differs from leaving the option out: the first means no frames
            // at all, the second no limit.
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames takes a count";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // nan and inf parse, and 1e308 is finite, but no run would ever reach them.
            if (!ParseNumber(v, s) || !(s >= 0 && s <= kMaxSeconds)) {
                error = "--seconds takes a number of seconds from 0 to 1000000000";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            // An unsigned target makes ParseNumber refuse a minus sign, so --seed -1 is an error
            // and does not wrap round to a large seed.
            unsigned s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseNumber(v, s)) {
                error = "--seed takes a number";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            // Splits at the first x: "1280x720" gives 1280 and 720. "1280x" leaves an empty height
            // and "12x34x5" leaves "34x5", and ParseNumber refuses both. Each side must be at
            // least 64.
            const auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64) {
                error = "--size takes WxH, such as 1280x720";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return std::nullopt;
        } else if (a == "--report") {
            if (!value(o.reportPath)) return std::nullopt;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--test-piece") {
            if (!value(o.testPiece)) return std::nullopt;
        } else if (a == "--endless") {
            // The default goes in first and is replaced only if a layer follows.
            o.endlessLayer = "STREETS";
            // An argument that does not begin with two dashes is taken as the layer. So --endless
            // --seed 3 keeps STREETS, while --endless -h fails because -h is no layer.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                const std::string& layer = args[++i];
                if (layer != "STREETS" && layer != "SUBWAYS" && layer != "ROOFTOPS") {
                    error = "--endless takes STREETS, SUBWAYS or ROOFTOPS";
                    return std::nullopt;
                }
                o.endlessLayer = layer;
            }
        } else if (a == "--career") {
            int city = 0, spot = 0;
            // The count is tested first, so that the two arguments after it may be read. Refusing
            // negative numbers here lets App compare the indices with the upper bounds alone.
            if (i + 2 >= args.size() || !ParseNumber(args[i + 1], city) ||
                !ParseNumber(args[i + 2], spot) || city < 0 || spot < 0) {
                error = "--career takes a city and a spot index, such as --career 1 0";
                return std::nullopt;
            }
            // Steps over both values, and the loop's own increment then moves on to the next
            // option.
            i += 2;
            o.careerSpot = std::pair{city, spot};
        } else if (a == "--capture-audio") {
            o.captureAudio = true;
            // The file is optional, by the same two-dash rule as for --endless. The flag set above
            // is enough to switch the capture on.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) o.capturePath = args[++i];
        } else if (a == "--practice") {
            o.practice = true;
        } else if (a == "--bot") {
            // Works like --endless, with the tour as the default. The names are checked here
            // because App treats anything other than "endless" as the tour.
            o.bot = "tour";
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                const std::string& plan = args[++i];
                if (plan != "tour" && plan != "endless") {
                    error = "--bot takes tour or endless";
                    return std::nullopt;
                }
                o.bot = plan;
            }
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) return std::nullopt;
        } else if (a == "--shot-at") {
            long long n = 0;
            if (!value(v)) return std::nullopt;
            // Counting starts at 1 because App looks for a shot only after a frame has run.
            if (!ParseNumber(v, n) || n < 1) {
                error = "--shot-at takes a frame number from 1";
                return std::nullopt;
            }
            o.shotFrames.push_back(n);
        } else if (a == "--scene") {
            if (!value(o.scenePath)) return std::nullopt;
        } else {
            // Stray words end up here too, since no option leaves a value behind for a later turn
            // of the loop.
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // These checks wait until all arguments are read, so the order of the options does not matter.
    // Only the first conflict is reported.
    if (o.bot && (o.endlessLayer || !o.testPiece.empty() || o.careerSpot || o.practice ||
                  !o.scriptPath.empty())) {
        error =
            "--bot plays by itself; leave out --endless, --test-piece, --career, --practice and "
            "--script";
        return std::nullopt;
    }
    // Each kind of start adds 1, so --endless with --practice gives 2 and is refused. App relies
    // on this, as two of the starts share a flag and several write the same report keys.
    if ((o.endlessLayer ? 1 : 0) + (o.testPiece.empty() ? 0 : 1) + (o.careerSpot ? 1 : 0) +
            (o.practice ? 1 : 0) >
        1) {
        error = "--endless, --test-piece, --career and --practice each start a run; name one";
        return std::nullopt;
    }
    if (o.captureAudio && !o.headless) {
        error = "--capture-audio mixes by the simulated clock; add --headless";
        return std::nullopt;
    }
    // An empty path counts as no --screenshot, because the numbered names are built from it.
    if (!o.shotFrames.empty() && o.screenshotPath.empty()) {
        error = "--shot-at names its pictures after --screenshot FILE; add it";
        return std::nullopt;
    }
    // Together with the check above this keeps --shot-at out of headless runs: without
    // --screenshot it fails there, and with it here.
    if (o.headless && !o.screenshotPath.empty()) {
        error = "--screenshot draws in a window; leave out --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace zandrel
