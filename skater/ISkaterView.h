#pragma once

#include "engine/Math.h"

namespace zandrel {

class CTriggerPickup;

// The pages as the skater sees them: the in-run HUD with its balance meter
// and ollie bar, the header, the training panel and the menus. The pages
// implement it and the game root hands it to the skater at wiring time; every
// call does nothing while its page is missing.
class ISkaterView {
public:
    // What a training level counts of the skater's doing.
    enum class eTrainingAction { MaxOllie, Transfer, Turnaround, Boost };
    // The balance meter's colours.
    enum class eMeterColour { White, Yellow, Red, Green };

    virtual ~ISkaterView() = default;

    // --- the menus ---
    virtual bool OnHud() const = 0;  // the menus show the in-run HUD
    virtual void BackKey() = 0;
    virtual void HideRunPages() = 0;  // the HUD and header give the screen away

    // --- the HUD ---
    virtual bool HudOpen() const = 0;
    virtual void Pause() = 0;
    virtual void Bail() = 0;
    virtual void BailContinue() = 0;
    virtual void PopSpinButton() = 0;
    virtual void PopGrabButton() = 0;
    virtual void PopTransferButton() = 0;
    virtual void SetSwipe(float degrees) = 0;
    virtual void UpdateSpin(int degrees) = 0;
    virtual void TurnedAround(float cooldownSeconds) = 0;
    virtual void UpdateTurnAround(float cooldownSeconds) = 0;
    virtual void ToggleTransfer(bool buttonOn, bool transferOn, bool turnaroundOn) = 0;
    virtual void GotMaxOllie() = 0;
    virtual void TimeAdded(float seconds) = 0;
    virtual void GotStoken(CTriggerPickup& pickup) = 0;
    virtual void BeginFinish(bool gotToEnd) = 0;
    virtual void ClearDevPiece() = 0;

    // --- the training panel ---
    virtual void TrackTraining(eTrainingAction action) = 0;
    virtual void TriggeredSpin() = 0;

    // --- the balance meter and the ollie bar, of the training panel or the HUD ---
    virtual void BindBalanceWidgets(bool training) = 0;
    virtual void PlaceBalanceStart(engine::Vector2 finger) = 0;
    // The peg's local z angle in degrees (0 to 360), 0 without a peg.
    virtual float BalancePegAngle() const = 0;
    virtual void SetBalancePeg(float degrees) = 0;
    // Shown afresh: all white, unscaled, the peg upright left as it was.
    virtual void ShowBalanceMeter() = 0;
    virtual void HideBalanceMeter() = 0;
    virtual void ScaleBalanceMeter(float left, float right, float peg) = 0;
    virtual void PaintBalanceMeter(bool leftLeans, eMeterColour leaning, eMeterColour peg) = 0;
    // The bar has not reached full length since it was last shown.
    virtual bool OllieBarFilling() const = 0;
    virtual void ShowOllieCharge(engine::Vector2 finger, float charge) = 0;
    // True when the bar was showing.
    virtual bool HideOllieCharge() = 0;
};

}  // namespace zandrel
