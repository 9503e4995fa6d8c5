/*
 * Finds the recorder through a component's world and passes calls to it; with no recorder there, a
 * call is dropped.
 */
#include "engine/CallTrace.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

std::vector<std::string> CallTrace::Matching(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const std::string& call : calls_) {
        if (call.starts_with(prefix)) out.push_back(call);
    }
    return out;
}

CallTrace* TraceOf(const Component& component) {
    return component.world().GetSystem<CallTrace>();
}

void TraceCall(const Component& component, std::string_view call) {
    // This overload takes finished text, so braces in it are recorded as they stand.
    if (CallTrace* trace = TraceOf(component)) trace->Record(call);
}

}  // namespace engine
