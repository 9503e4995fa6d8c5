#pragma once

#include <memory>
#include <string>

#include "engine/WorldSystem.h"
#include "engine/platform/SdlInput.h"

struct SDL_Window;

namespace engine {

// The game's window (SDL2) with its OpenGL 3.3 core context. Each frame it
// turns SDL's events into touches and keys, screen size changes, quitting,
// and focus changes, which reach components as OnApplicationFocus and
// OnApplicationPause. Add it before the Input system so a frame's events
// are seen in that frame.
class Window : public WorldSystem {
public:
    struct Options {
        std::string title = "Zandrel 2";
        int width = 1280;  // window size; the drawable may be larger on high-density screens
        int height = 720;
        bool fullscreen = false;
        int swapInterval = 1;  // 1 waits for the display's refresh, 0 does not
    };

    // Opens the window; `ok()` is false (with a log line) when it could not.
    Window(World& world, const Options& options);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return context_ != nullptr; }
    // Shows the frame just drawn.
    void Present();
    // 0: no waiting for the display; 1: every refresh. Changes only when it differs.
    void SetSwapInterval(int interval);
    int swapInterval() const { return swapInterval_; }

    void BeginFrame(World& world) override;

private:
    void UpdateScreen(World& world);
    void SetFocus(World& world, bool focused);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    SdlInput input_;
    SdlInput::Screen screen_;
    int swapInterval_ = -2;
    bool focused_ = true;
};

}  // namespace engine
