/*
 * Connects the buttons of one input player to the skater's handler methods and answers direct
 * questions about held buttons and the balance finger. Bind has to run first: it looks up the
 * player and registers a delegate for each row of a table, after which events reach the skater
 * without passing through this class again. Held uses the same player, while the finger comes from
 * the touch controller that the skater's game owns.
 */
#include "skater/CSkaterInput.h"

#include "core/CGame.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputPlayer.h"
#include "skater/CSkater.h"
#include "skater/CTouchController.h"

namespace zandrel {

void CSkaterInput::Bind() {
    if (auto* mapping = skater_.world().GetSystem<engine::InputMapping>())
        player_ = mapping->GetPlayer(0);
    // Without a player nothing is registered, and Held answers false.
    if (!player_) {
        engine::Log::Error("CSkater::Initialize(), no input player 0");
        return;
    }
    using Type = engine::InputActionEventType;
    struct Binding {
        const char* action;
        Type type;
        void (CSkater::*handler)();
    };
    // Press and release are separate rows, so a button that needs both appears twice. The compass
    // tricks fire on release, the flips and rolls on press.
    static constexpr Binding kBindings[] = {
        {"Pause", Type::ButtonJustPressed, &CSkater::OnPauseButtonDown},
        {"Ollie", Type::ButtonJustPressed, &CSkater::OnOllieButtonDown},
        {"Ollie", Type::ButtonJustReleased, &CSkater::OnOllieButtonUp},
        {"Spin", Type::ButtonJustPressed, &CSkater::OnSpinButtonDown},
        {"Grab", Type::ButtonJustPressed, &CSkater::OnGrabButtonDown},
        {"Grab", Type::ButtonJustReleased, &CSkater::OnGrabButtonUp},
        {"Transfer", Type::ButtonJustPressed, &CSkater::OnTransferButtonDown},
        {"FrontFlip", Type::ButtonJustPressed, &CSkater::OnFrontFlipButtonDown},
        {"BackFlip", Type::ButtonJustPressed, &CSkater::OnBackFlipButtonDown},
        {"FrontRoll", Type::ButtonJustPressed, &CSkater::OnFrontRollButtonDown},
        {"BackRoll", Type::ButtonJustPressed, &CSkater::OnBackRollButtonDown},
        {"TrickNorth", Type::ButtonJustReleased, &CSkater::OnTrickNorthButtonUp},
        {"TrickNorthEast", Type::ButtonJustReleased, &CSkater::OnTrickNorthEastButtonUp},
        {"TrickEast", Type::ButtonJustReleased, &CSkater::OnTrickEastButtonUp},
        {"TrickSouthEast", Type::ButtonJustReleased, &CSkater::OnTrickSouthEastButtonUp},
        {"TrickSouth", Type::ButtonJustReleased, &CSkater::OnTrickSouthButtonUp},
        {"TrickSouthWest", Type::ButtonJustReleased, &CSkater::OnTrickSouthWestButtonUp},
        {"TrickWest", Type::ButtonJustReleased, &CSkater::OnTrickWestButtonUp},
        {"TrickNorthWest", Type::ButtonJustReleased, &CSkater::OnTrickNorthWestButtonUp},
    };
    CSkater& skater = skater_;
    // Drops what an earlier Bind registered for this skater; otherwise a second call would run
    // each handler twice per press.
    player_->RemoveInputEventDelegates(skater);
    for (const Binding& b : kBindings) {
        const auto handler = b.handler;
        // The delegate holds a reference to the skater, so the skater must outlive it or remove it
        // first. The last argument names the owner by which the removal above finds it.
        player_->AddInputEventDelegate(
            [&skater, handler](const engine::InputActionEvent&) { (skater.*handler)(); }, b.action,
            b.type, &skater);
    }
}

bool CSkaterInput::Held(const char* button) const {
    return player_ && player_->GetButton(button);
}

// Looked up on each call instead of being stored, so a controller the game creates or replaces
// after Bind is picked up.
CTouchController* CSkaterInput::touch() const {
    return skater_.game ? skater_.game->TouchController.get() : nullptr;
}

engine::Vector2 CSkaterInput::BalanceFinger() const {
    CTouchController* controller = touch();
    return controller ? controller->GetBalancePos() : engine::Vector2{0.0f};
}

}  // namespace zandrel
