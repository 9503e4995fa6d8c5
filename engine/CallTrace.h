#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"

namespace engine {

class Component;

// A test's record of named calls, in the order they happened. Components
// report through TraceCall; without this system in the world that is one
// lookup and nothing else.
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

void TraceCall(const Component& component, std::string_view call);

}  // namespace engine
