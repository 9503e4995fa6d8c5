#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/WorldSystem.h"

namespace engine {

class Component;

// A test's record of named calls, in the order they happened. Components
// report through TraceCall; without this system in the world that is one
// lookup and nothing else: no text is built.
class CallTrace : public WorldSystem {
public:
    void Record(std::string_view call) { calls_.emplace_back(call); }
    const std::vector<std::string>& calls() const { return calls_; }
    // The recorded calls that start with `prefix`, in order.
    std::vector<std::string> Matching(std::string_view prefix) const;
    void Clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
};

// The recorder of the component's world; none when nothing records.
CallTrace* TraceOf(const Component& component);

void TraceCall(const Component& component, std::string_view call);

// A call with arguments, e.g. TraceCall(*this, "CMenuHud::SetState({})", state): the
// text is formatted only when a recorder listens.
template <class... Args>
requires(sizeof...(Args) > 0) void TraceCall(const Component& component,
                                             fmt::format_string<Args...> call, Args&&... args) {
    if (CallTrace* trace = TraceOf(component))
        trace->Record(fmt::format(call, std::forward<Args>(args)...));
}

}  // namespace engine
