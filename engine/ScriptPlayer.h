#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/WorldSystem.h"

namespace engine {

// Plays a file of timed input events into the world, as a player would.
//
// One event per line: real seconds since launch, a verb, its arguments.
//   0.50 touch 0 began 640 360     finger, phase, x and y in pixels (y up)
//   1.00 tap 640 360               finger 0 down, and up a step later
//   1.20 swipe 640 360 200 0       finger 0 down, moved by (200, 0), up
//   2.00 key down Space            key down, up or press (down, then up)
//   2.10 key down "Left Shift"     a name with spaces is quoted
//   3.00 press Canvas/Splash/Btn   clicks the UI button (or toggle) at that path or name
//   9.00 quit                      ends the run
// "#" starts a comment.
class ScriptPlayer : public WorldSystem {
public:
    struct Event {
        double time = 0;
        std::string verb;
        std::vector<std::string> args;
        int line = 0;
    };

    // Logs "<file>:<line>: ..." for every bad line and skips it.
    static std::optional<ScriptPlayer> Load(const std::string& path);
    static ScriptPlayer FromText(const std::string& text, const std::string& source);

    void BeginFrame(World& world) override;
    bool finished() const { return next_ >= events_.size() && followUps_.empty(); }
    std::size_t eventCount() const { return events_.size(); }
    const std::vector<Event>& events() const { return events_; }

private:
    struct FollowUp {
        double time;
        int fingerId;
        Vector2 position;
        TouchPhase phase;
    };
    void Play(World& world, const Event& e);
    void Press(World& world, const Event& e);

    std::string source_;
    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::vector<FollowUp> followUps_;
};

}  // namespace engine
