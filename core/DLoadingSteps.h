#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class SceneObject;
}

namespace zandrel {

class CGame;
class CSceneRoots;

// The launch's loading chain: one step per frame, in this order. Each row
// says what its step binds and calls: the game's field for the manager, the
// object it sits on and the call (Initialize(game), PostInitialize() or a
// named function where a step has work of its own). A manager the scene does
// not carry is added to its holder when the game root wakes, unless its row
// says the scene must set it up.
class DLoadingSteps {
public:
    // The memory collection at the end of a step.
    enum class Collect { None, Unforced, Forced };
    // How the next step gets armed.
    enum class Arm {
        BySaveManager,  // the save manager arms it when the record is ready (the step itself when
                        // there is no save manager); runs once start-up is done
        AfterDelay,     // the game's step delay
        AfterShop,      // one second, so the skateshop settles
        Last            // nothing follows
    };

    // The scene object a manager sits on: the root (the object that carries
    // CGame) or the object in one of the game's holder fields.
    struct Holder {
        const char* name;
        engine::Ref<engine::SceneObject> CSceneRoots::*object = nullptr;  // none for the root
    };

    // One manager a step binds and calls.
    struct Wiring {
        // Binds the manager (or takes the one bound before) and calls it;
        // false, with a log line, when it is missing. `step` names the step in
        // that line.
        std::function<bool(CGame& game, std::string_view step)> run;
        // Adds the manager to its holder when the scene carries none; empty
        // where the scene must set it up (it has scene fields) or it was bound before.
        std::function<void(CGame& game)> addMissing;
    };

    struct Step {
        const char* flag;  // the step's completion flag, by name (LoadingStepDone)
        const char* text;  // the splash text
        Collect collect;
        Arm arm;
        std::vector<Wiring> calls;
    };

    DLoadingSteps();
    const std::vector<Step>& Steps() const { return steps_; }
    // The position of the step with that flag; Steps().size() for none.
    std::size_t IndexOf(std::string_view flag) const;
    // Runs the step's calls in order; false when a manager was missing.
    bool Run(const Step& step, CGame& game) const;
    // The data-document manager, bound on entering GAME_LOAD rather than by a step.
    const Wiring& DataDocuments() const { return dataDocuments_; }
    // Gives each holder the managers the table adds and the scene does not carry.
    void AddMissingManagers(CGame& game) const;

private:
    std::vector<Step> steps_;
    Wiring dataDocuments_;
};

}  // namespace zandrel
