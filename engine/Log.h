#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's log: standard error, plus a file in the data folder once one is
// opened. The game's own texts pass through unchanged (no prefixes), so a log
// line reads exactly as the game wrote it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static void Write(Level level, std::string_view text);
    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }

    template <class... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    // Appends every later line to this file (the previous file is closed).
    // A file that reaches kMaxFileBytes becomes "<path>.1", replacing the one
    // before, and a new file starts; a link or a special file is refused.
    static bool OpenFile(const std::string& path);
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;
    static void CloseFile();
    // Standard error can be silenced (benchmarks); the file and listeners still get lines.
    static void SetConsole(bool on);

    // Listeners see every line; tests use them to assert on log texts.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

// Collects log lines while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    int id_ = 0;
};

}  // namespace engine
