/*
 * Reads clip text into states and samples their key curves. Parse builds each state from one line
 * and stores it only when the whole line is good, so a bad line leaves no trace but its log entry.
 * Lookups go from name to hash to an index into the state list. That list grows only during Parse,
 * which lets animators hold plain pointers to states for as long as they keep the controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <sstream>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"

namespace engine {

namespace {
// Must stay in the order of the Channel enum, because the position found here is used as the index
// into the key arrays.
constexpr std::array<std::string_view, AnimatorController::kChannelCount> kChannelNames = {
    "rotX", "rotY", "rotZ", "posY", "scaleY"};

bool ParseKeys(std::string_view text, std::vector<float>& out) {
    out.clear();
    std::size_t start = 0;
    // The equal case lets the empty part after a trailing colon reach the number parser instead of
    // being dropped unseen.
    while (start <= text.size()) {
        const std::size_t colon = text.find(':', start);
        const std::string_view part = text.substr(
            start, colon == std::string_view::npos ? std::string_view::npos : colon - start);
        float v = 0;
        // May leave some keys in out; Parse then drops the whole state.
        if (!fieldparse::Float(part, v)) return false;
        out.push_back(v);
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    return !out.empty();
}
}  // namespace

namespace {
float SampleKeys(const std::vector<float>& k, AnimatorController::Channel c, float t) {
    if (k.empty()) return AnimatorController::RestValue(c);
    // One key is a constant. It also has to return here, since size() - 2 below would wrap around.
    if (k.size() == 1) return k[0];
    // For keys 0:0.1:0 at t = 0.25, x is 0.5, so i is 0, f is 0.5 and the result is 0.05.
    const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(k.size() - 1);
    // At t = 1 x is the last index; the limit keeps i one below it, so that k[i + 1] exists and f
    // becomes 1.
    const std::size_t i = std::min(static_cast<std::size_t>(x), k.size() - 2);
    const float f = x - static_cast<float>(i);
    return k[i] + (k[i + 1] - k[i]) * f;
}
}  // namespace

float AnimatorController::State::Sample(Channel c, float t) const {
    return SampleKeys(keys[c], c, t);
}

float AnimatorController::State::SampleJoint(std::string_view joint, Channel c, float t) const {
    for (const Joint& j : joints) {
        if (j.name == joint) return SampleKeys(j.keys[c], c, t);
    }
    return RestValue(c);
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view text,
                                                              const std::string& source) {
    auto ctrl = std::make_shared<AnimatorController>();
    ctrl->source_ = source;
    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        State s;
        std::string length, mode;
        // Blank lines and lines with only a comment end here without a log entry.
        if (!(words >> s.name)) continue;
        if (!(words >> length >> mode) || !fieldparse::Float(length, s.length) ||
            (mode != "loop" && mode != "once")) {
            Log::Errorf("{}:{}: expected \"<state> <seconds> loop|once [channel=keys...]\"", source,
                        number);
            continue;
        }
        // Animator::Advance divides by the length, so it must stay above zero.
        s.length = std::max(0.01f, s.length);
        s.loop = mode == "loop";
        s.hash = Animator::StringToHash(s.name);
        std::string word;
        bool ok = true;
        while (ok && words >> word) {
            const auto eq = word.find('=');
            std::string_view key = std::string_view(word).substr(0, eq);
            auto* keys = &s.keys;
            // Splits at the first dot: LeftUpperArm.rotZ gives that joint and channel rotZ. A
            // leading dot is not split off, so the name lookup below rejects the key.
            if (const auto dot = key.find('.'); dot != std::string_view::npos && dot > 0) {
                const std::string joint(key.substr(0, dot));
                auto j = std::find_if(s.joints.begin(), s.joints.end(),
                                      [&](const State::Joint& x) { return x.name == joint; });
                if (j == s.joints.end()) j = s.joints.insert(s.joints.end(), {joint, {}});
                // Points into s.joints, which may move when a joint is added, so it is used for
                // this word only.
                keys = &j->keys;
                key = key.substr(dot + 1);
            }
            auto it = std::find(kChannelNames.begin(), kChannelNames.end(), key);
            // The test for a missing '=' has to come first: npos + 1 wraps to 0 and would hand the
            // whole word to ParseKeys.
            if (eq == std::string::npos || it == kChannelNames.end() ||
                !ParseKeys(std::string_view(word).substr(eq + 1),
                           (*keys)[static_cast<std::size_t>(it - kChannelNames.begin())])) {
                Log::Errorf(
                    "{}:{}: bad pose key \"{}\" ([Joint.]rotX, rotY, rotZ, posY or scaleY = "
                    "a:b:...)",
                    source, number, word);
                ok = false;
            }
        }
        if (!ok) continue;
        // States are told apart by hash alone, here and in Find.
        if (ctrl->byHash_.count(s.hash)) {
            Log::Errorf("{}:{}: state \"{}\" given twice; keeping the first", source, number,
                        s.name);
            continue;
        }
        // Done after the checks, so that rejected lines do not make animators search for their
        // joints.
        for (const State::Joint& j : s.joints) {
            if (std::find(ctrl->joints_.begin(), ctrl->joints_.end(), j.name) ==
                ctrl->joints_.end())
                ctrl->joints_.push_back(j.name);
        }
        // The size before the push is the new state's index. An index stays right when the vector
        // grows, where a pointer would not.
        ctrl->byHash_[s.hash] = ctrl->states_.size();
        ctrl->states_.push_back(std::move(s));
    }
    return ctrl;
}

const AnimatorController::State* AnimatorController::Find(int hash) const {
    auto it = byHash_.find(hash);
    return it == byHash_.end() ? nullptr : &states_[it->second];
}

const AnimatorController::State* AnimatorController::Find(std::string_view name) const {
    return Find(Animator::StringToHash(name));
}

}  // namespace engine
