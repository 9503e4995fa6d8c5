/*
 * Turns polled touches and key events into presses and releases on a custom controller and into
 * direct calls on the skater. CheckInput sorts the reported fingers into touch, hold or release,
 * which share the two touchData slots: hold records swipe steps, and release turns the last one
 * into a trick. Keys arrive outside the poll through delegates and keep their own state in
 * keySwipe and keyLean, which the direction and balance queries merge with the fingers. Initialize
 * has to run first, because CheckInput exits until it has.
 */
#include "skater/CTouchController.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/CGame.h"
#include "engine/CallTrace.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/InputMapping.h"
#include "engine/ui/UiSystem.h"
#include "skater/CSkater.h"

namespace zandrel {

namespace {
// Clockwise from north, in step with kTrickKeys, so a key's slot number indexes both. The enum
// itself counts counter-clockwise from west, so a slot cannot simply be cast to a direction.
constexpr std::array<CTouchController::compassDir, 8> kSwipeOrder = {
    CTouchController::N, CTouchController::NE, CTouchController::E, CTouchController::SE,
    CTouchController::S, CTouchController::SW, CTouchController::W, CTouchController::NW};
}  // namespace

// An id of -1 is what marks the slot as free: touch() looks for that value when it needs a place
// for a new finger.
void CTouchController::CTouchData::Reset() {
    touching = false;
    id = -1;
    initialPosition = currentPosition = engine::Vector2(0.0f);
    swipeDistance = dx = dy = touchTime = 0.0f;
    swipeDirection = NONE;
}

// A missing player or controller is logged but does not stop the setup: registerKeys, Press and
// Release each test their pointer, so the calls then do nothing.
void CTouchController::Initialize(CGame& g) {
    game = &g;
    engine::TraceCall(*this, "CTouchController::Initialize");
    auto* mapping = world().GetSystem<engine::InputMapping>();
    player = mapping ? mapping->GetPlayer(0) : nullptr;
    controller = player ? player->GetCustomController("Touch") : nullptr;
    if (!controller)
        engine::Log::Error("CTouchController - no input player 0 with a \"Touch\" controller");
    for (CTouchData& t : touchData)
        t.Reset();
    registerKeys();
    initialized = true;
}

void CTouchController::registerKeys() {
    if (!player) return;
    using Type = engine::InputActionEventType;
    static constexpr std::array<const char*, 8> kTrickKeys = {
        "KeyTrickNorth", "KeyTrickNorthEast", "KeyTrickEast", "KeyTrickSouthEast",
        "KeyTrickSouth", "KeyTrickSouthWest", "KeyTrickWest", "KeyTrickNorthWest"};
    // Delegates are removed by owner first, so a second Initialize does not leave two handlers on
    // one key.
    player->RemoveInputEventDelegates(*this);
    for (int slot = 0; slot < 8; ++slot) {
        for (const Type type : {Type::ButtonJustPressed, Type::ButtonJustReleased}) {
            player->AddInputEventDelegate(
                [this, slot, type](const engine::InputActionEvent&) {
                    OnTrickKey(slot, type == Type::ButtonJustPressed);
                },
                kTrickKeys[static_cast<std::size_t>(slot)], type, this);
        }
    }
    for (const auto& [action, side] :
         {std::pair{"BalanceLeft", -1}, std::pair{"BalanceRight", 1}}) {
        for (const Type type : {Type::ButtonJustPressed, Type::ButtonJustReleased}) {
            // A copy: clang before 16 cannot capture a structured binding.
            player->AddInputEventDelegate(
                [this, lean = side, type](const engine::InputActionEvent&) {
                    OnBalanceKey(lean, type == Type::ButtonJustPressed);
                },
                action, type, this);
        }
    }
}

// One trick key counts at a time and the latest press wins. With north held and east pressed,
// letting go of north is ignored, and letting go of east makes the trick.
void CTouchController::OnTrickKey(int slot, bool pressed) {
    if (slot < 0 || slot >= 8) return;
    const compassDir dir = kSwipeOrder[static_cast<std::size_t>(slot)];
    if (pressed) {
        keySwipe = dir;
        keySwipeUsed = false;
        // As a swipe step does: on the ground a manual starts.
        if (CSkater* skater = game ? game->skater.get() : nullptr) skater->OnManualTrigger(dir);
        return;
    }
    if (keySwipe != dir) return;
    keySwipe = NONE;
    if (keySwipeUsed) return;
    // The swipe button's release is the trick, as a lifted finger's is.
    const char* button = SwipeButton(dir);
    // A release only shows on a button that is down. With no finger on the screen the button may
    // be up, so it is pressed first; if a finger had it resting pressed, it is pressed again
    // afterwards.
    const bool resting = controller && controller->GetButton(button);
    if (!resting) Press(button);
    Release(button);
    if (resting) Press(button);
}

// The last key pressed decides the lean. With left held and right pressed the lean is 1, and
// releasing left leaves it so, because only the key that set the lean clears it.
void CTouchController::OnBalanceKey(int side, bool pressed) {
    if (pressed) {
        keyLean = side;
    } else if (keyLean == side) {
        keyLean = 0;
    }
}

void CTouchController::PostInitialize() {}

void CTouchController::OnBeginRun() {}

void CTouchController::OnEndRun() {}

const char* CTouchController::SwipeButton(compassDir dir) {
    switch (dir) {
        case N:
            return "SwipeNorth";
        case NE:
            return "SwipeNorthEast";
        case E:
            return "SwipeEast";
        case SE:
            return "SwipeSouthEast";
        case S:
            return "SwipeSouth";
        case SW:
            return "SwipeSouthWest";
        case W:
            return "SwipeWest";
        case NW:
            return "SwipeNorthWest";
        case NONE:
            break;
    }
    return "";
}

void CTouchController::Press(const char* button) {
    if (controller) controller->SetButtonValue(button, true);
}

void CTouchController::Release(const char* button) {
    if (controller) controller->SetButtonValue(button, false);
}

// Brings all eight back to their resting state, from which a single release can stand for a swipe.
void CTouchController::PressSwipeButtons() {
    for (compassDir d : kSwipeOrder)
        Press(SwipeButton(d));
}

void CTouchController::CheckInput() {
    auto* mapping = world().GetSystem<engine::InputMapping>();
    if (!mapping || !mapping->isReady()) {
        engine::Log::Info("CheckInput() - input not ready, so exiting");
        return;
    }
    if (!initialized) {
        engine::Log::Info("CheckInput() - not initialized, so exiting");
        return;
    }
    // Wherever a touch source exists (a touch screen, or the mouse as finger 0).
    const auto* input = world().GetSystem<engine::Input>();
    if (!input || !input->touchSupported()) return;
    const int n = input->touchCount();
    // With no touches left, the slots are emptied even if the end of a finger was not reported.
    if (n == 0) {
        ClearAll();
        return;
    }
    for (int i = 0; i < n && i < 2; ++i) {
        const engine::Touch& t = input->GetTouch(i);
        // A finger that touch() refused over a UI control holds no slot, so it comes here again on
        // the next poll and starts once it is off the control.
        if (!isTouching(t.fingerId)) {
            touch(t.position, t.fingerId);
        } else if (t.phase == engine::TouchPhase::Ended ||
                   t.phase == engine::TouchPhase::Canceled) {
            release(t.fingerId);
        } else {
            hold(t.position, t.fingerId);
        }
    }
}

void CTouchController::touch(const engine::Vector2& p, int id) {
    if (isPointerOverUIObject(p)) return;
    // Asking for id -1 finds the first free slot; when both are taken the result is negative and
    // the finger is ignored.
    const int s = getTouchDataIndex(-1);
    if (s < 0) return;
    previousPosition = p;
    CTouchData& slot = touchData[static_cast<std::size_t>(s)];
    slot.id = id;
    slot.touching = true;
    slot.initialPosition = p;
    slot.currentPosition = p;
    slot.touchTime = world().clock().time();
    // 1 - s is the other slot, so the second finger down presses a different button from the
    // first.
    Press(touchData[static_cast<std::size_t>(1 - s)].touching ? "DoubleScreen" : "Screen");
    PressSwipeButtons();
}

// Measures the finger against the origin of its current step. Below the threshold only position
// and distance change; above it a step completes, its direction is stored and the skater is told.
void CTouchController::hold(const engine::Vector2& p, int id) {
    const int s = getTouchDataIndex(id);
    if (s < 0) return;
    CTouchData& slot = touchData[static_cast<std::size_t>(s)];
    if (!slot.touching) return;
    previousPosition = p;
    slot.currentPosition = p;
    // Origin minus finger, so the vector points backwards. That puts angle 0 at west, where the
    // enum starts.
    slot.dx = slot.initialPosition.x - p.x;
    slot.dy = slot.initialPosition.y - p.y;
    slot.swipeDistance = std::sqrt(slot.dx * slot.dx + slot.dy * slot.dy);
    CSkater* skater = game ? game->skater.get() : nullptr;
    const float threshold = skater ? skater->SwipeDistance() : CSkater::kSwipeDistance;
    if (!(slot.swipeDistance > threshold)) return;

    // The next step is measured from here, so one long drag can make several steps. dx, dy and
    // swipeDistance keep this step's values until the next hold, which BothSwiped relies on.
    slot.initialPosition = p;
    const float a = std::atan2(slot.dy / slot.swipeDistance, slot.dx / slot.swipeDistance);
    // Rounds the angle to the nearest of eight sectors; 8.5 is half a sector plus a full turn,
    // which keeps the value positive for the remainder. A move to the right gives angle pi, so 4 +
    // 8.5 = 12.5, floor 12, and 12 % 8 = 4, which is E. A move up gives -2 + 8.5 = 6.5, so 6,
    // which is N.
    const int index =
        static_cast<int>(std::floor(a * 8.0f / (2.0f * engine::math::kPi) + 8.5f)) % 8;
    slot.swipeDirection = static_cast<compassDir>(index);
    if (!skater) return;
    skater->OnManualTrigger(slot.swipeDirection);
    // One flip or roll per gesture: the flag stays set until both fingers are up or ClearAll runs.
    if (flipedThisSwipe || !skater->IsFlying()) return;
    if (detectFlip(true)) {
        flipedThisSwipe = true;
        skater->OnFrontFlip();
    } else if (detectFlip(false)) {
        flipedThisSwipe = true;
        skater->OnBackFlip();
    } else if (detectRoll(true)) {
        flipedThisSwipe = true;
        skater->OnFrontRoll();
    } else if (detectRoll(false)) {
        flipedThisSwipe = true;
        skater->OnBackRoll();
    }
}

void CTouchController::release(int id) {
    const int s = getTouchDataIndex(id);
    if (s < 0) return;
    CTouchData& slot = touchData[static_cast<std::size_t>(s)];
    if (slot.touching) {
        // One swipe trick per gesture, released before the screen so it comes first.
        if (!flipedThisSwipe && !trickedThisSwipe && slot.swipeDirection != NONE) {
            Release(SwipeButton(slot.swipeDirection));
            trickedThisSwipe = true;
        }
        Release("Screen");
    }
    // The slot must be cleared before the test below, or the last finger would still count as down
    // and the gesture flags would stay set.
    clearTouch(id);
    if (!touchData[0].touching && !touchData[1].touching) {
        flipedThisSwipe = false;
        trickedThisSwipe = false;
    }
}

// Ends a gesture without a trick: the screen button is released, but the swipe buttons are pressed
// instead of released. Held keys keep their state, as does previousPosition, which fingerPos still
// needs.
void CTouchController::ClearAll() {
    engine::TraceCall(*this, "CTouchController::ClearAll");
    const bool both = touchData[0].touching && touchData[1].touching;
    const bool one = touchData[0].touching != touchData[1].touching;
    if (both) Release("DoubleScreen");
    if (one) Release("Screen");
    if (both || one) PressSwipeButtons();
    for (CTouchData& t : touchData)
        t.Reset();
    flipedThisSwipe = false;
    trickedThisSwipe = false;
}

// Marks the current swipe as spent. A finger still down needs another full step to give a
// direction, and a held trick key no longer makes a trick on release.
void CTouchController::ClearSwipeDirection() {
    for (CTouchData& t : touchData)
        t.swipeDirection = NONE;
    if (keySwipe != NONE) keySwipeUsed = true;
}

int CTouchController::GetCompassDirectionIndex() const {
    const int d0 = touchData[0].swipeDirection;
    const int d1 = touchData[1].swipeDirection;
    // A key's direction counts only while neither finger has one.
    if (d0 == NONE && d1 == NONE) return keySwipe != NONE && !keySwipeUsed ? keySwipe : -1;
    if (d0 == NONE) return d1;
    if (d1 == NONE || d0 == d1) return d0;
    // A circular mean: the two ways taken round the shorter side, so west
    // with north-west stays between them. More than 90 degrees apart the
    // first finger down decides.
    int other = d1;
    // Brings the second direction within four steps of the first across the seam between 7 and 0.
    // For W (0) and NW (7) it becomes -1, the mean is floor(-0.5) = -1, and the last line turns
    // that into 7, NW.
    if (other - d0 > 4) other -= 8;
    if (d0 - other > 4) other += 8;
    if (std::abs(other - d0) > 2) {
        const bool firstIsZero = touchData[0].touchTime <= touchData[1].touchTime;
        return firstIsZero ? d0 : d1;
    }
    const int mean = static_cast<int>(std::floor((d0 + other) * 0.5f));
    return ((mean % 8) + 8) % 8;
}

engine::Vector2 CTouchController::GetBalancePos() {
    return fingerPos() + engine::Vector2{static_cast<float>(keyLean) * balanceKeyPx, 0.0f};
}

// With two fingers down the earlier one leads, and equal times are settled at random. With none
// down the last seen position stays, so the balance keys still have a point to lean from.
engine::Vector2 CTouchController::fingerPos() {
    const bool t0 = touchData[0].touching, t1 = touchData[1].touching;
    if (t0 && !t1) return touchData[0].currentPosition;
    if (t1 && !t0) return touchData[1].currentPosition;
    if (!t0 && !t1) return previousPosition;
    if (touchData[0].touchTime < touchData[1].touchTime) return touchData[0].currentPosition;
    if (touchData[1].touchTime < touchData[0].touchTime) return touchData[1].currentPosition;
    return touchData[static_cast<std::size_t>(world().random().Range(0, 2))].currentPosition;
}

bool CTouchController::isTouching(int id) const {
    for (const CTouchData& t : touchData) {
        if (t.id == id && t.touching) return true;
    }
    return false;
}

int CTouchController::getTouchDataIndex(int id) const {
    if (touchData[0].id == id) return 0;
    if (touchData[1].id == id) return 1;
    return -1;
}

void CTouchController::clearTouch(int id) {
    const int s = getTouchDataIndex(id);
    if (s >= 0) touchData[static_cast<std::size_t>(s)].Reset();
}

// A free slot has direction NONE, so one finger alone cannot match. Both distances must still be
// above the threshold, so the two steps have to finish in the same poll or in neighbouring ones.
bool CTouchController::BothSwiped(compassDir dir) const {
    CSkater* skater = game ? game->skater.get() : nullptr;
    const float threshold = skater ? skater->SwipeDistance() : CSkater::kSwipeDistance;
    for (const CTouchData& t : touchData) {
        if (!(t.swipeDistance > threshold) || t.swipeDirection != dir) return false;
    }
    return true;
}

bool CTouchController::detectFlip(bool front) const {
    return BothSwiped(front ? E : W);
}

bool CTouchController::detectRoll(bool front) const {
    return BothSwiped(front ? S : N);
}

// Without a UI system no position is blocked.
bool CTouchController::isPointerOverUIObject(const engine::Vector2& position) const {
    const auto* ui = world().GetSystem<engine::UiSystem>();
    return ui && ui->IsPointerOverControl(position);
}

}  // namespace zandrel
