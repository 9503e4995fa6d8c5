#include "engine/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool console = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};

LogState& State() {
    static LogState state;
    return state;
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
        if (s.file) {
            std::fwrite(text.data(), 1, text.size(), s.file);
            std::fputc('\n', s.file);
            if (level != Level::Info) std::fflush(s.file);
        }
        listeners = s.listeners;
    }
    for (auto& [id, listener] : listeners)
        listener(level, text);
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Log::SetConsole(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = on;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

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

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const std::string& line : lines_) {
        if (line.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
