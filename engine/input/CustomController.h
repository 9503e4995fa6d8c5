#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A controller whose buttons code sets (the touch layer's "Screen",
// "SwipeNorth", ...). Each change is queued, so a press and a release made
// within one step both reach the actions, in order, at the next fixed step.
class CustomController {
public:
    CustomController(std::string tag, std::vector<std::string> buttons);

    const std::string& tag() const { return tag_; }
    const std::vector<std::string>& buttons() const { return buttons_; }
    // False (and a log line, once per name) for a button the map does not list.
    bool SetButtonValue(std::string_view button, bool pressed);
    bool GetButton(std::string_view button) const;
    int ButtonIndex(std::string_view button) const;

    // Internal: the changes since the last fixed step, oldest first.
    std::vector<std::pair<int, bool>> TakeChanges();

private:
    std::string tag_;
    std::vector<std::string> buttons_;
    std::vector<bool> values_;
    std::vector<std::pair<int, bool>> changes_;
    std::vector<std::string> reportedUnknown_;
};

}  // namespace engine
