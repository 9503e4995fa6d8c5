/*
 * Builds input players from a JSON map and passes engine events on to them. Load reads the shared
 * action and controller lists, then gives each player its own controllers and bindings resolved to
 * indices. Later, each fixed step hands the Input system to the players, and a destroyed component
 * is reported to them. A faulty binding is logged and skipped, while a text that is no JSON object
 * or yields no players makes Load return false.
 */
#include "engine/input/InputMapping.h"

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// Without text Load isn't run, and the mapping has no players.
InputMapping::InputMapping(World& world, std::string_view mapPath) {
    const auto text = world.resources().LoadText(mapPath);
    if (text) Load(*text, std::string(mapPath));
}

InputMapping::InputMapping(std::string_view jsonText, const std::string& source) {
    Load(jsonText, source);
}

namespace {
// Anything but an array gives an empty list, and elements that aren't strings are dropped. A
// binding such as ["Fire", "Keyboard", 5] thus shrinks to two parts and fails the length test in
// Load.
std::vector<std::string> Strings(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (!j.is_array()) return out;
    for (const auto& v : j) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}
}  // namespace

bool InputMapping::Load(std::string_view jsonText, const std::string& source) {
    const auto doc = jsontext::Parse(jsonText);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Errorf("{}: not a JSON input map; input actions are off", source);
        return false;
    }
    const std::vector<std::string> actions = Strings(doc.value("actions", nlohmann::json::array()));
    // value returns a copy; binding it to a const reference keeps it alive until the function
    // ends.
    const auto& controllers = doc.value("customControllers", nlohmann::json::array());
    const auto& players = doc.value("players", nlohmann::json::array());
    // Counts accepted players only, so entries that aren't objects leave no gap and the id matches
    // the index GetPlayer uses.
    int id = 0;
    std::size_t bound = 0;
    for (const auto& p : players) {
        if (!p.is_object()) continue;
        auto player = std::make_unique<InputPlayer>(
            id, p.value("name", "Player" + std::to_string(id)), actions);
        // Controllers must be added before the bindings are read, because each binding looks up
        // its controller and button on this player.
        for (const auto& c : controllers) {
            if (c.is_object())
                player->AddCustomController(c.value("tag", ""),
                                            Strings(c.value("buttons", nlohmann::json::array())));
        }
        const auto bindings = p.value("bindings", nlohmann::json::array());
        for (const auto& b : bindings) {
            const std::vector<std::string> parts = Strings(b);
            if (parts.size() != 3) {
                Log::Errorf("{}: player {}: a binding is [action, controller, button]: {}", source,
                            id, b.dump());
                continue;
            }
            InputPlayer::Binding binding;
            binding.action = player->ActionIndex(parts[0]);
            if (binding.action < 0) {
                Log::Errorf("{}: player {}: no action \"{}\"", source, id, parts[0]);
                continue;
            }
            // "Keyboard" is reserved: a custom controller with that tag can't be bound. The key
            // name is stored as given, without a check here.
            if (parts[1] == "Keyboard") {
                binding.key = parts[2];
            } else {
                // An unknown controller and an unknown button both end as -1, so one message
                // covers the two.
                binding.controller = player->GetCustomController(parts[1]);
                binding.button =
                    binding.controller ? binding.controller->ButtonIndex(parts[2]) : -1;
                if (binding.button < 0) {
                    Log::Errorf("{}: player {}: no button \"{}\" on \"{}\"", source, id, parts[2],
                                parts[1]);
                    continue;
                }
            }
            player->Bind(std::move(binding));
            ++bound;
        }
        players_.push_back(std::move(player));
        ++id;
    }
    ready_ = !players_.empty();
    if (!ready_) Log::Errorf("{}: the input map has no players; input actions are off", source);
    // bound counts over all players. A map whose bindings were all refused is still ready, so this
    // message is its only summary.
    if (ready_ && bound == 0)
        Log::Errorf("{}: the input map binds no action to a key or button; none can be raised",
                    source);
    return ready_;
}

InputPlayer* InputMapping::GetPlayer(int id) {
    if (id < 0 || id >= playerCount()) return nullptr;
    return players_[static_cast<std::size_t>(id)].get();
}

void InputMapping::BeforeFixedUpdate(World& world) {
    const Input* input = world.GetSystem<Input>();
    for (auto& p : players_)
        p->Update(input);
}

void InputMapping::OnComponentDestroyed(Component& component) {
    for (auto& p : players_)
        p->RemoveInputEventDelegates(component);
}

}  // namespace engine
