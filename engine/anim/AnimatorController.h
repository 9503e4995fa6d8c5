#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// The states an animator can play, read from a clip file under assets/
// ("Animation/<name>.anim"). One state per line:
//
//   # name        seconds  loop|once  pose keys
//   KickFlip      0.40     once       rotX=0:360 posY=0:0.1:0 LeftUpperArm.rotZ=0:60
//
// Pose channels move the animator's pose target over the clip: rotX, rotY,
// rotZ (degrees), posY (units) and scaleY (factor); a channel's keys are
// spread evenly over the normalised time 0..1 and blended linearly. A key
// named "Joint.channel" moves the joint of that name below the pose target
// (the first found, depth first) in the same way, from its own rest pose.
class AnimatorController {
public:
    enum Channel { RotX, RotY, RotZ, PosY, ScaleY, kChannelCount };

    struct State {
        std::string name;
        int hash = 0;
        float length = 1.0f;  // seconds at speed 1; never below 0.01
        bool loop = false;
        std::array<std::vector<float>, kChannelCount> keys;
        // The joints this state moves, each with its own channels.
        struct Joint {
            std::string name;
            std::array<std::vector<float>, kChannelCount> keys;
        };
        std::vector<Joint> joints;
        // A channel's value at normalised time t (0..1); its rest value when it has no keys.
        float Sample(Channel c, float t) const;
        // The same for a joint; its rest value when the state does not move it.
        float SampleJoint(std::string_view joint, Channel c, float t) const;
    };
    // Every joint name some state moves, in first-use order.
    const std::vector<std::string>& joints() const { return joints_; }

    // Logs "<source>:<line>: ..." for each bad line and skips it.
    static std::shared_ptr<AnimatorController> Parse(std::string_view text,
                                                     const std::string& source);

    const std::string& source() const { return source_; }
    const std::vector<State>& states() const { return states_; }
    const State* Find(int hash) const;
    const State* Find(std::string_view name) const;

    static float RestValue(Channel c) { return c == ScaleY ? 1.0f : 0.0f; }

private:
    std::string source_;
    std::vector<State> states_;
    std::vector<std::string> joints_;
    std::unordered_map<int, std::size_t> byHash_;
};

}  // namespace engine
