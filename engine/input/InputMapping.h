#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldSystem.h"
#include "engine/input/InputPlayer.h"

namespace engine {

// Players, named actions and their bindings, read from an input map file
// (assets/Input/InputMap.json):
//
//   { "actions": ["Ollie", ...],
//     "customControllers": [ { "tag": "Touch", "buttons": ["Screen", ...] } ],
//     "players": [ { "name": "Player0", "bindings": [
//         ["Ollie", "Touch", "Screen"],        action, controller tag, button
//         ["Ollie", "Keyboard", "Space"] ] } ] }   action, "Keyboard", key name
//
// Each fixed step, before the components' FixedUpdate, every player's
// actions are updated and their pressed and released events raised.
class InputMapping : public WorldSystem {
public:
    static constexpr const char* kDefaultMap = "Input/InputMap.json";

    // Reads the map from the world's assets; a missing or malformed map is
    // logged and leaves the mapping not ready, with no players.
    explicit InputMapping(World& world, std::string_view mapPath = kDefaultMap);
    // From text (tests, tools).
    InputMapping(std::string_view jsonText, const std::string& source);

    bool isReady() const { return ready_; }
    InputPlayer* GetPlayer(int id);
    int playerCount() const { return static_cast<int>(players_.size()); }

    void BeforeFixedUpdate(World& world) override;
    void OnComponentDestroyed(Component& component) override;

private:
    bool Load(std::string_view jsonText, const std::string& source);

    std::vector<std::unique_ptr<InputPlayer>> players_;
    bool ready_ = false;
};

}  // namespace engine
