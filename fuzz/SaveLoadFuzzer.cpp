// The whole load path of the save record, from any text, and the game that
// plays on what it loads: Base64, decryption, JSON, PostLoad and its repairs,
// then a save of whatever came out; for a text that gives a record, a launch
// on it to the front end and a few frames of an endless run. Each input has
// a time budget: an input slower than that (a parse, or a stored count
// turned into work, that grows faster than the text) is a fault.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/CGame.h"
#include "core/CSaveFile.h"
#include "core/CSaveManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/GameWorld.h"

namespace {

using zandrel::testing::GameWorld;

const engine::DateTime kNow(2026, 3, 14, 20, 0, 0, 0, engine::DateTime::Kind::Local);
constexpr double kDecodeBudgetSeconds = 2.0;  // a save of the largest input, twice
constexpr double kLaunchBudgetFactor = 5.0;   // times a launch on a new record
constexpr int kRunFrames = 30;                // of an endless run, after the front end

const zandrel::CSaveFile& File() {
    static const zandrel::CSaveFile file("", "0123456789abcdefghijklmnopqrstuv");
    return file;
}

double Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Budget(double start, double budget, const char* what) {
    const double spent = Seconds() - start;
    if (spent <= budget) return;
    std::fprintf(stderr, "fuzz_save_load: %s took %.2f s, over its budget of %.2f s\n", what, spent,
                 budget);
    std::abort();
}

// Whether the text loads as a record, which is then saved again.
bool LoadsAndSavesAgain(std::string_view text) {
    auto save = File().Decode(text, kNow, nullptr);
    if (!save) return false;
    save->PreSave();
    return File().Encode(*save).has_value();
}

// A launch on a save file holding `json` (none: a new player) to the front
// end, then a few frames of an endless run.
void Launch(const std::string* json) {
    GameWorld g;
    if (json) {
        const std::string key = g->settings().GetString(zandrel::CSaveManager::kSaveKeySetting);
        const zandrel::CSaveFile file(g->DataPath(zandrel::CSaveManager::kSaveFileName), key);
        const auto stored = file.Encrypt(*json);
        if (!stored || !engine::files::WriteAll(file.path(), *stored)) std::abort();
    }
    if (!g.Boot()) {
        std::fputs("fuzz_save_load: the launch never reached the front end\n", stderr);
        std::abort();
    }
    zandrel::CGame& game = g.game();
    game.SetGameMode(zandrel::CGame::MODE_ENDLESS);
    game.BeginRunNow({});
    g.test().Frames(kRunFrames);
}

double LaunchBudget() {
    static const double budget = [] {
        const double start = Seconds();
        Launch(nullptr);
        return kLaunchBudgetFactor * (Seconds() - start);
    }();
    return budget;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::SetConsole(false);
    LaunchBudget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double start = Seconds();
    // As a save file's text, and as the JSON inside one, so the reader and the
    // repairs see every input; the game then launches on the record as it was.
    std::optional<std::string> record;
    if (LoadsAndSavesAgain(text)) record = File().Decrypt(text);
    if (const auto asJson = File().Encrypt(text); asJson && LoadsAndSavesAgain(*asJson))
        record = std::string(text);
    Budget(start, kDecodeBudgetSeconds, "the load");
    if (!record) return 0;
    const double launched = Seconds();
    Launch(&*record);
    Budget(launched, LaunchBudget(), "the launch and the run");
    return 0;
}
