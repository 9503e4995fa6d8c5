#pragma once

#include "engine/Math.h"

namespace engine {
class InputPlayer;
}  // namespace engine

namespace zandrel {

class CSkater;
class CTouchController;

// Where the skater reads its controls: the buttons of input player 0 (keys
// and the touch controller's gestures alike) handed to the skater's handlers,
// the buttons held, and the balance finger.
class CSkaterInput {
public:
    explicit CSkaterInput(CSkater& skater) : skater_(skater) {}

    // Binds input player 0 of the world and hands its buttons to the skater's handlers.
    void Bind();
    engine::InputPlayer* player() const { return player_; }
    bool Held(const char* button) const;
    // Where the balance finger is, keys' lean included; the origin without a touch controller.
    engine::Vector2 BalanceFinger() const;
    // The game's touch controller; none in a bare world.
    CTouchController* touch() const;

private:
    CSkater& skater_;
    engine::InputPlayer* player_ = nullptr;
};

}  // namespace zandrel
