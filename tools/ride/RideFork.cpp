/*
 * Boots one game and runs each ride in a forked child, which sends its result lines back through a
 * pipe. Run puts the data folder back, forks, reads until the child closes its end and then
 * collects its exit status. Parent and child have separate memory but the same folder on disk, so
 * Run finishes one ride before the next can start.
 */
#include "tools/ride/RideFork.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine/World.h"

namespace zandrel::tools {

namespace fs = std::filesystem;

RideFork::RideFork(RideWorld::Setup setup) : world_(std::move(setup)) {
    if (!world_.booted()) return;
    std::error_code ec;
    dataDir_ = world_.world().dataDir();
    bootedData_ = dataDir_ + ".booted";
    fs::copy(dataDir_, bootedData_, fs::copy_options::recursive, ec);
    // An empty path turns restoring off, so a copy that failed part way never replaces the real
    // folder.
    if (ec) bootedData_.clear();
}

RideFork::~RideFork() {
    std::error_code ec;
    if (!bootedData_.empty()) fs::remove_all(bootedData_, ec);
}

void RideFork::restoreDataDir() const {
    if (bootedData_.empty()) return;
    std::error_code ec;
    // Removing first drops files an earlier ride added, and the copy below would stop at a file
    // that already exists.
    fs::remove_all(dataDir_, ec);
    fs::copy(bootedData_, dataDir_, fs::copy_options::recursive, ec);
}

namespace {

constexpr const char* kNoStart = "the ride's copy of the game could not start";

// The child's side: the ride's lines down `fd`, then out without tearing
// down anything of the booted world (its data folder is the parent's).
[[noreturn]] void RideAndExit(const RideFork::Ride& ride, RideWorld& world, int fd) {
    std::string out;
    int code = 0;
    try {
        for (const std::string& line : ride(world))
            out += line + '\n';
    } catch (const std::exception& e) {
        out += std::string("the ride threw: ") + e.what() + '\n';
        // Tells Run that the child ended in order and its lines already explain the failure.
        code = 4;
    }
    // A pipe may take fewer bytes than offered, so the rest is offered again.
    for (std::size_t at = 0; at < out.size();) {
        const ssize_t n = write(fd, out.data() + at, out.size() - at);
        if (n <= 0) _exit(3);
        at += static_cast<std::size_t>(n);
    }
    std::cerr.flush();
    _exit(code);
}

std::string ReadToEnd(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    return text;
}

}  // namespace

std::vector<std::string> RideFork::Run(const Ride& ride) {
    restoreDataDir();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {kNoStart};
    // Text still in the buffers would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return {kNoStart};
    }
    if (pid == 0) {
        close(pipeFds[0]);
        RideAndExit(ride, world_, pipeFds[1]);
    }
    // While the parent holds this end open, ReadToEnd would never see the end of the data.
    close(pipeFds[1]);
    // Reading comes before waiting: a child whose output fills the pipe blocks until it is read
    // and could not exit.
    const std::string text = ReadToEnd(pipeFds[0]);
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (WIFSIGNALED(status)) {
        lines.push_back("the ride's copy of the game died of signal " +
                        std::to_string(WTERMSIG(status)));
    } else if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != 4)) {
        lines.emplace_back("the ride's copy of the game did not finish");
    }
    return lines;
}

}  // namespace zandrel::tools
