#pragma once

namespace zandrel {

// Whether a run still goes anywhere: the farthest point the skater has
// reached along the run, and the seconds ridden since it last moved on. A
// failsafe's respawn leaves the watch running, so going round a gap and its
// failsafe for ever counts as going nowhere; a placement the player chose (a
// run's start, a continue after a bail, a teleport) starts it afresh.
class CProgressWatch {
public:
    float stuckSeconds = 9.0f;  // ridden without moving on, then the run goes nowhere
    float stepMetres = 0.5f;    // further than the farthest point that counts as moving on

    void Begin(float x);
    // One ridden step of `seconds` with the skater at `x` (runs go towards +x);
    // true once the run has gone nowhere for stuckSeconds.
    bool Step(float x, float seconds);
    float IdleSeconds() const { return idle_; }

private:
    float farthest_ = 0.0f;
    float idle_ = 0.0f;
};

}  // namespace zandrel
