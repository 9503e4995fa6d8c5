/*
 * Opens an SDL window with an OpenGL context and feeds its events to the world. Construction runs
 * in stages and stops at the first failure, leaving `context_` null. After that, BeginFrame drains
 * SDL's queue each frame: SdlInput gets each event first if there is an Input system, and what it
 * declines is checked for quitting, wheel, resize and focus. `screen_` holds the sizes that
 * convert mouse and touch positions, so it is refreshed on each size change.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr float kWheelPixels = 40.0f;  // one notch of the mouse wheel
}

Window::Window(World& world, const Options& o) {
    // Our touch code makes a finger of the mouse itself; SDL should not.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Asks SDL not to have the X11 window manager switch off its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Errorf("No window: {}", SDL_GetError());
        return;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // No depth or stencil: the scene has its own buffers, and llvmpipe draws
    // the scene's stretch and the UI's rectangles over a window without them
    // on its fast linear path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               o.width, o.height, flags);
    if (!window_) {
        Log::Errorf("No window: {}", SDL_GetError());
        return;
    }
    // On failure the window stays open without a context, and the destructor closes it.
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        Log::Errorf("No OpenGL 3.3 core context: {}", SDL_GetError());
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Epoxy reports major * 10 + minor, so 33 is 3.3 and 21 prints as 2.1. It asks the current
    // context, so this must follow SDL_GL_MakeCurrent.
    if (epoxy_gl_version() < 33) {
        Log::Errorf("OpenGL {}.{} is too old: the game needs 3.3", epoxy_gl_version() / 10,
                    epoxy_gl_version() % 10);
        SDL_GL_DeleteContext(context_);
        // Cleared so that ok() turns false and the destructor does not delete the context twice.
        context_ = nullptr;
        return;
    }
    SetSwapInterval(o.swapInterval);
    UpdateScreen(world);
    if (Input* input = world.GetSystem<Input>()) input->SetTouchSupported(true);
    Log::Infof("Window {}x{} pixels, OpenGL {} on {}", screen_.drawableWidth,
               screen_.drawableHeight, reinterpret_cast<const char*>(glGetString(GL_VERSION)),
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() {
    // The context goes before the window it was made for; either can be null when the constructor
    // stopped early.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Present() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::SetSwapInterval(int interval) {
    interval = interval > 0 ? 1 : 0;
    // `swapInterval_` starts at -2, which neither 0 nor 1 matches, so the first call with a
    // context does reach SDL.
    if (!context_ || interval == swapInterval_) return;
    // Recorded before SDL answers, so a refused interval is logged once and not tried again until
    // a different one is asked for.
    swapInterval_ = interval;
    if (SDL_GL_SetSwapInterval(interval) != 0)
        Log::Infof("Could not set the swap interval to {}: {}", interval, SDL_GetError());
}

// Needs an open window: the constructor calls it after creating one, and BeginFrame returns early
// without one.
void Window::UpdateScreen(World& world) {
    SDL_GetWindowSize(window_, &screen_.windowWidth, &screen_.windowHeight);
    SDL_GL_GetDrawableSize(window_, &screen_.drawableWidth, &screen_.drawableHeight);
    world.device().SetScreenSize(screen_.drawableWidth,
                                 screen_.drawableHeight);  // and the whole screen as safe area
}

void Window::SetFocus(World& world, bool focused) {
    // Minimizing can bring both a minimized and a focus-lost event; the second finds the state
    // unchanged, so components hear of it once.
    if (focused == focused_) return;
    focused_ = focused;
    // As phones do: focus goes before the pause, and comes back after it ends.
    if (!focused) {
        // Held touches and keys are released before components hear of the loss, since their real
        // releases may go to another window.
        if (Input* input = world.GetSystem<Input>()) input_.CancelAll(*input);
        world.SendApplicationFocus(false);
        world.SendApplicationPause(true);
    } else {
        world.SendApplicationPause(false);
        world.SendApplicationFocus(true);
    }
}

void Window::BeginFrame(World& world) {
    if (!window_) return;
    Input* input = world.GetSystem<Input>();
    SDL_Event e;
    // Events are taken in order, so a resize updates `screen_` before later events in the same
    // queue are converted.
    while (SDL_PollEvent(&e)) {
        if (input && input_.Handle(e, *input, screen_)) continue;
        switch (e.type) {
            case SDL_QUIT:
                world.RequestQuit();
                break;
            case SDL_MOUSEWHEEL:
                if (auto* ui = world.GetSystem<UiSystem>()) {
                    const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                    // Both axes are negated and scaled to pixels: one notch of +1 in y scrolls by
                    // -40, or by +40 when SDL reports the direction as flipped. The event goes to
                    // the UI at the last known mouse position.
                    ui->Scroll(input_.mousePosition(),
                               Vector2(-e.wheel.x, -e.wheel.y) * kWheelPixels * flip);
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdateScreen(world);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetFocus(world, false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        SetFocus(world, true);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
