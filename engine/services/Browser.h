#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/WorldSystem.h"

namespace engine {

// Opens a web address in the system browser.
class Browser : public WorldSystem {
public:
    // False when the address is refused (only http and https are opened).
    virtual bool OpenUrl(std::string_view url) = 0;
};

// xdg-open on the desktop; in headless runs the address is only kept.
class DesktopBrowser : public Browser {
public:
    explicit DesktopBrowser(bool headless) : headless_(headless) {}
    ~DesktopBrowser() override;

    bool OpenUrl(std::string_view url) override;
    void BeginFrame(World&) override { Reap(); }

    // An absolute http or https address with a host and no blanks or control characters.
    static bool IsWebAddress(std::string_view url);
    // The addresses accepted so far, in order (opened, or kept when headless).
    const std::vector<std::string>& opened() const { return opened_; }

private:
    void Launch(const std::string& url);
    void Reap();

    bool headless_;
    std::vector<std::string> opened_;
    std::vector<pid_t> children_;
};

}  // namespace engine
