#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/input/CustomController.h"

namespace engine {

class Component;
class Input;

enum class InputActionEventType {
    ButtonJustPressed,   // the action went from released to held
    ButtonJustReleased,  // from held to released
};

struct InputActionEvent {
    int playerId = 0;
    const std::string* actionName = nullptr;
    InputActionEventType type = InputActionEventType::ButtonJustPressed;
};

// One player of the input map: its named actions, the device inputs bound to
// them and its custom controllers. An action is held while any bound input
// is; the events are raised at the start of each fixed step, before the
// components' FixedUpdate, in the order the changes happened.
class InputPlayer {
public:
    using Handler = std::function<void(const InputActionEvent&)>;

    struct Binding {
        int action = -1;
        CustomController* controller = nullptr;  // none: a keyboard key
        int button = -1;
        std::string key;
        bool held = false;
    };

    InputPlayer(int id, std::string name, std::vector<std::string> actions);

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::vector<std::string>& actions() const { return actions_; }
    int ActionIndex(std::string_view action) const;

    // "Is held": true while any input bound to the action is held.
    bool GetButton(std::string_view action) const;
    // Pressed or released in the current fixed step.
    bool GetButtonDown(std::string_view action) const;
    bool GetButtonUp(std::string_view action) const;

    // The handler runs for each such event until removed or until `owner`
    // (if given) is destroyed. Returns an id for RemoveInputEventDelegate;
    // -1 (logged) for an action the map does not name.
    int AddInputEventDelegate(Handler handler, std::string_view action, InputActionEventType type,
                              const Component* owner = nullptr);
    void RemoveInputEventDelegate(int id);
    void RemoveInputEventDelegates(const Component& owner);

    CustomController* GetCustomController(std::string_view tag);
    const std::vector<std::unique_ptr<CustomController>>& customControllers() const {
        return controllers_;
    }

    // Internal: filled from the map, run by the input mapping each fixed step.
    CustomController& AddCustomController(std::string tag, std::vector<std::string> buttons);
    void Bind(Binding binding) { bindings_.push_back(std::move(binding)); }
    const std::vector<Binding>& bindings() const { return bindings_; }
    void Update(const Input* input);

private:
    struct Delegate {
        int id;
        int action;
        InputActionEventType type;
        Handler handler;
        bool hasOwner;
        std::weak_ptr<const Lifetime> owner;
        const Component* ownerPtr;
    };
    void Change(int action, bool down, std::vector<std::pair<int, bool>>& events);
    void Raise(const std::vector<std::pair<int, bool>>& events);

    int id_;
    std::string name_;
    std::vector<std::string> actions_;
    std::vector<int> heldCount_;
    std::vector<bool> down_, up_;
    std::vector<Binding> bindings_;
    std::vector<std::unique_ptr<CustomController>> controllers_;
    std::vector<Delegate> delegates_;
    int nextDelegate_ = 1;
};

}  // namespace engine
