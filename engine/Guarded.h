#pragma once

#include <exception>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

// Runs one engine callback of `c`: an exception is logged with the object's
// name and stops there, never crossing the frame.
template <class F>
void Guarded(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Errorf("{} of {} failed: {}", what, c.gameObject().name(), e.what());
    } catch (...) {
        Log::Errorf("{} of {} failed", what, c.gameObject().name());
    }
}

}  // namespace engine
