#include "tools/ride/RideFork.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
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
    if (ec) bootedData_.clear();
}

RideFork::~RideFork() {
    std::error_code ec;
    if (!bootedData_.empty()) fs::remove_all(bootedData_, ec);
}

void RideFork::restoreDataDir() const {
    if (bootedData_.empty()) return;
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
    fs::copy(bootedData_, dataDir_, fs::copy_options::recursive, ec);
}

std::vector<std::string> RideFork::Run(const Ride& ride) {
    restoreDataDir();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {"the ride's copy of the game could not start"};
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return {"the ride's copy of the game could not start"};
    }
    if (pid == 0) {
        close(pipeFds[0]);
        std::string out;
        for (const std::string& line : ride(world_))
            out += line + '\n';
        bool written = true;
        for (std::size_t at = 0; written && at < out.size();) {
            const ssize_t n = write(pipeFds[1], out.data() + at, out.size() - at);
            written = n > 0;
            at += written ? static_cast<std::size_t>(n) : 0;
        }
        std::cerr.flush();
        // Nothing of the booted world is torn down here: the folder is the parent's.
        _exit(written ? 0 : 3);
    }
    close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        lines.push_back(WIFSIGNALED(status) ? "the ride's copy of the game died of signal " +
                                                  std::to_string(WTERMSIG(status))
                                            : "the ride's copy of the game did not finish");
    }
    return lines;
}

}  // namespace zandrel::tools
