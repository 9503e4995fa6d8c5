/*
 * Runs coroutines as timed routines, keeping each as an entry with a stack of frames whose last
 * element is the one to resume. Start and the two Resume methods hand an entry to Advance, which
 * runs it until it waits, ends or throws; Ready decides from the recorded wait when it may go on.
 * Stopping only sets a flag, and Compact, called after each resume pass, destroys the frames and
 * drops the entry.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // A self-move would otherwise destroy the very frame it is meant to keep.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        DestroyFrames(*e);
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine, const Clock& clock) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    // Release gives up ownership; otherwise the parameter's destructor would destroy the frame
    // that the stack now holds.
    entry->stack.push_back(routine.Release());
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // entries_ reallocates.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    Advance(e, clock);
    if (e.stack.empty()) return {};
    return {e.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle.valid()) return;
    for (auto& e : entries_) {
        // Only flagged, because a routine may stop itself and its frame must not be destroyed
        // while it executes.
        if (e->id == handle.id) e->stopped = true;
    }
}

void RoutineScheduler::StopOwner(const Component* owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) e->stopped = true;
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle.valid()) return false;
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->id == handle.id && !e->stopped && !e->stack.empty();
    });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const auto& e) { return !e->stopped && !e->stack.empty(); }));
}

bool RoutineScheduler::Ready(const Entry& e, const Clock& clock, bool fixedPhase) const {
    if (e.stopped || e.running || e.stack.empty()) return false;
    using Kind = WaitRequest::Kind;
    if (fixedPhase) return e.kind == Kind::FixedStep;
    if (e.kind == Kind::FixedStep) return false;
    // A wait outside the fixed phase lasts at least until the next frame: one suspended in frame
    // 10 is first considered in frame 11, even for zero seconds.
    if (clock.frameCount() <= e.suspendedFrame) return false;
    switch (e.kind) {
        case Kind::NextFrame:
            return true;
        case Kind::ScaledSeconds:
            return clock.preciseTime() >= e.wakeAt;
        case Kind::UnscaledSeconds:
            return clock.preciseUnscaledTime() >= e.wakeAt;
        case Kind::Until:
            // Calling an empty std::function would throw, so a missing condition counts as met.
            return !e.condition || e.condition();
        case Kind::FixedStep:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrame(const Clock& clock) {
    const std::size_t count = entries_.size();  // routines started now wait for the next pass
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (Ready(e, clock, false)) Advance(e, clock);
    }
    Compact();
}

void RoutineScheduler::ResumeFixed(const Clock& clock) {
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (Ready(e, clock, true)) Advance(e, clock);
    }
    Compact();
}

void RoutineScheduler::Advance(Entry& e, const Clock& clock) {
    e.running = true;
    while (!e.stack.empty() && !e.stopped) {
        Routine::Handle top = e.stack.back();
        top.resume();
        auto& promise = top.promise();
        // A coroutine that threw is also done(), so the error is checked first; otherwise it would
        // be popped as a normal end and its caller resumed.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& ex) {
                Log::Errorf("Routine stopped by an error: {}", ex.what());
            } catch (...) {
                Log::Error("Routine stopped by an unknown error");
            }
            e.stopped = true;
            break;
        }
        if (top.done()) {
            top.destroy();
            e.stack.pop_back();
            continue;  // the caller goes on in the same pass
        }
        // An awaited routine has not run yet, so it is pushed and resumed by this loop: A awaiting
        // B turns [A] into [A, B], and back into [A] when B ends.
        if (promise.child) {
            e.stack.push_back(promise.child);
            promise.child = {};
            continue;
        }
        WaitRequest request = std::move(promise.request);
        promise.request = {};
        e.kind = request.kind;
        e.suspendedFrame = clock.frameCount();
        e.condition = std::move(request.condition);
        switch (request.kind) {
            case WaitRequest::Kind::ScaledSeconds:
                e.wakeAt = clock.preciseTime() + request.seconds;
                break;
            case WaitRequest::Kind::UnscaledSeconds:
                e.wakeAt = clock.preciseUnscaledTime() + request.seconds;
                break;
            default:
                e.wakeAt = 0.0;
                break;
        }
        break;
    }
    e.running = false;
}

void RoutineScheduler::DestroyFrames(Entry& e) {
    // Innermost first: a caller's frame may own state its callee refers to.
    while (!e.stack.empty()) {
        e.stack.back().destroy();
        e.stack.pop_back();
    }
}

void RoutineScheduler::Compact() {
    auto dead = [](const std::unique_ptr<Entry>& e) {
        return !e->running && (e->stopped || e->stack.empty());
    };
    // Handles do not own their frames, so the frames must be destroyed before erase drops the
    // entries that record them.
    for (auto& e : entries_) {
        if (dead(e)) DestroyFrames(*e);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

}  // namespace engine
