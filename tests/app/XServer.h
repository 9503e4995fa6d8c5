#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace zandrel::testing {

// The software renderer and the session bus under it leak at exit from code
// LeakSanitizer cannot attribute; the headless tests keep the leak check.
inline constexpr const char* kWindowEnv =
    " LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ";

// An X server on a free display number it picks itself (-displayfd), so
// parallel test runs do not race for one; stopped with the fixture.
class XServer {
public:
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 1);
            dup2(quiet, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~XServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Empty when the server did not start.
    const std::string& display() const { return display_; }

    // The shell command that runs the built game in this server's display
    // with `arguments`, its log to `log`.
    std::string Game(const std::string& arguments, const std::string& log) const {
        return "DISPLAY=" + display_ + kWindowEnv +
               std::string(ZANDREL_BINARY_DIR "/app/zandrel ") + arguments + " 2>" + log;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace zandrel::testing
