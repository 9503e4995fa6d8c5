#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Clock;
class Component;

// What a suspended routine waits for.
struct WaitRequest {
    enum class Kind { NextFrame, ScaledSeconds, UnscaledSeconds, Until, FixedStep };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
};

// A timed routine: a coroutine that co_awaits the waits below (or another
// Routine, which then runs to its end before the caller goes on).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitRequest request;
        Handle child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a routine nests it.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) { parent.promise().child = Release(); }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaitable {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().request = std::move(request); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Scaled game-clock seconds (slow motion and pause stretch them).
inline detail::WaitAwaitable WaitForSeconds(double seconds) {
    return {{WaitRequest::Kind::ScaledSeconds, seconds, {}}};
}
// Real seconds, whatever the time scale.
inline detail::WaitAwaitable WaitForSecondsRealtime(double seconds) {
    return {{WaitRequest::Kind::UnscaledSeconds, seconds, {}}};
}
inline detail::WaitAwaitable NextFrame() {
    return {{WaitRequest::Kind::NextFrame, 0.0, {}}};
}
// Checked once per frame, from the next frame on.
inline detail::WaitAwaitable WaitUntil(std::function<bool()> condition) {
    return {{WaitRequest::Kind::Until, 0.0, std::move(condition)}};
}
inline detail::WaitAwaitable WaitForFixedStep() {
    return {{WaitRequest::Kind::FixedStep, 0.0, {}}};
}

// Names one running routine; stale once it ends or is stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool valid() const { return id != 0; }
    void reset() { id = 0; }
};

// Runs routines on the main thread: after every frame's updates, and after
// every fixed step's updates for the ones waiting on a fixed step.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(const Component* owner, Routine routine, const Clock& clock);
    void Stop(RoutineHandle handle);
    void StopOwner(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const;

    void ResumeFrame(const Clock& clock);
    void ResumeFixed(const Clock& clock);
    // Frees the frames of stopped routines (never one that is running).
    void Compact();

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        std::vector<Routine::Handle> stack;  // innermost last
        WaitRequest::Kind kind = WaitRequest::Kind::NextFrame;
        double wakeAt = 0.0;
        std::int64_t suspendedFrame = 0;
        std::function<bool()> condition;
        bool stopped = false;
        bool running = false;
    };

    bool Ready(const Entry& entry, const Clock& clock, bool fixedPhase) const;
    void Advance(Entry& entry, const Clock& clock);
    static void DestroyFrames(Entry& entry);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
