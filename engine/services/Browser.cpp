/*
 * Checks an address, remembers it and, unless headless, hands it to xdg-open in a child process.
 * Children are collected without blocking, on every frame and once more on destruction.
 */
#include "engine/services/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/Log.h"

extern char** environ;

namespace engine {

namespace {
constexpr std::size_t kMaxUrlLength = 2048;

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}
}  // namespace

DesktopBrowser::~DesktopBrowser() {
    Reap();
}

bool DesktopBrowser::IsWebAddress(std::string_view url) {
    if (url.empty() || url.size() > kMaxUrlLength) return false;
    std::size_t hostStart = 0;
    if (StartsWithNoCase(url, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    for (const char c : url) {
        // Unsigned, so bytes above 0x7F do not turn negative and get refused as control
        // characters.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string_view host = url.substr(hostStart, hostEnd - hostStart);
    return !host.empty() && host.front() != '@' && host.front() != ':';
}

bool DesktopBrowser::OpenUrl(std::string_view url) {
    // The address itself is configuration and stays out of the log.
    if (!IsWebAddress(url)) {
        Log::Error("OpenURL(): refused an address that is not a plain http or https address");
        return false;
    }
    opened_.emplace_back(url);
    // True means the address was accepted; a failed start is only logged.
    if (!headless_) Launch(opened_.back());
    return true;
}

void DesktopBrowser::Launch(const std::string& url) {
    // No shell: the address reaches xdg-open as one argument and nothing else.
    char program[] = "xdg-open";
    // argv wants writable characters, hence the copy.
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Errorf("OpenURL(): could not start xdg-open: {}", std::strerror(error));
        return;
    }
    children_.push_back(pid);
}

// WNOHANG returns 0 for a child still running, which stays listed for the next pass. ECHILD means
// there is no such child left to wait for, so it is dropped too.
void DesktopBrowser::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace engine
