/*
 * Sends each log line to the console, to a file of limited size and to registered listeners. All
 * of it shares one state behind one mutex; functions ending in Locked expect the caller to hold it
 * and must not log through Log themselves. A file that would grow past the limit is renamed and a
 * new one started. Without an open file, lines still reach the console and the listeners.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>

#include "engine/Files.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string path;
    std::size_t fileBytes = 0;  // what the file holds, written lines included
    bool console = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& State() {
    static LogState state;
    return state;
}

void CloseLocked(LogState& s) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

// Opens `s.path` for appending; on failure `problem` says why. Files'
// primitives that log are not used here: the log's own lock is held.
bool OpenLocked(LogState& s, std::string& problem) {
    const int fd = files::OpenForAppend(s.path, problem);
    if (fd < 0) return false;
    // The size already in the file counts towards the limit; if it cannot be found, counting
    // starts at 0.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    // On success the stream owns the descriptor and fclose closes both; on failure it must be
    // closed by hand.
    s.file = ::fdopen(fd, "a");
    if (!s.file) {
        ::close(fd);
        problem = "it cannot be opened as a stream";
        return false;
    }
    s.fileBytes = size > 0 ? static_cast<std::size_t>(size) : 0;
    return true;
}

// The full file becomes the previous one and a new file starts.
void RotateLocked(LogState& s) {
    CloseLocked(s);
    files::Rename(s.path, s.path + ".1");
    std::string problem;
    // Goes straight to stderr, since Log::Write would lock the mutex already held here.
    if (!OpenLocked(s, problem) && s.console)
        std::fprintf(stderr, "# # # LOG: could not start %s anew: %s\n", s.path.c_str(),
                     problem.c_str());
}

void WriteToFileLocked(LogState& s, Log::Level level, std::string_view text) {
    if (!s.file) return;
    // The extra 1 is the line break. A line that would pass the limit goes whole into the new
    // file, never split across two.
    if (s.fileBytes + text.size() + 1 > Log::kMaxFileBytes) RotateLocked(s);
    // Rotation closes the file and may fail to open the new one.
    if (!s.file) return;
    std::fwrite(text.data(), 1, text.size(), s.file);
    std::fputc('\n', s.file);
    s.fileBytes += text.size() + 1;
    // Info lines may wait in the buffer; any other level flushes them out together with its own
    // line.
    if (level != Log::Level::Info) std::fflush(s.file);
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    LogState& s = State();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            std::fwrite(text.data(), 1, text.size(), stderr);
            std::fputc('\n', stderr);
        }
        WriteToFileLocked(s, level, text);
        // Listeners are called from a copy after the lock is released, so one may add or remove
        // listeners without deadlock.
        listeners = s.listeners;
    }
    for (auto& [id, listener] : listeners)
        listener(level, text);
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::string problem;
    bool opened = false;
    {
        std::lock_guard lock(s.mutex);
        CloseLocked(s);
        s.path = path;
        opened = OpenLocked(s, problem);
        if (opened && s.fileBytes >= kMaxFileBytes) RotateLocked(s);
    }
    // Reported only after the lock is released, because logging takes it again.
    if (!opened) Errorf("# # # LOG: not writing to {}: {}", path, problem);
    return opened;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
}

void Log::SetConsole(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

// The listener holds `this`, so the object must stay in place until its destructor unregisters it.
LogCapture::LogCapture() {
    id_ =
        Log::AddListener([this](Log::Level, std::string_view text) { lines_.emplace_back(text); });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const std::string& line : lines_) {
        if (line.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
