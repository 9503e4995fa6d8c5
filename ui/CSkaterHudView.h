/*
 * Declares the ISkaterView implementation that lets the skater drive the menu pages without
 * knowing their types. Its calls fall into two groups: those that find the HUD through the menus
 * at the time of the call, and the balance and ollie ones, which act on widgets stored by
 * BindBalanceWidgets. Call that before a balance or an ollie charge, and again when play moves
 * between the HUD and the training panel.
 */
#pragma once

#include "engine/Ref.h"
#include "skater/ISkaterView.h"

namespace engine {
class RectTransform;
class SceneObject;
class Transform;
class UiImage;
}  // namespace engine

namespace zandrel {

class CMenuManager;

// The skater's view of the pages, through the menus that hold them; it keeps
// the balance and ollie-charge widgets of the HUD or the training panel.
class CSkaterHudView : public ISkaterView {
public:
    explicit CSkaterHudView(CMenuManager& menus) : menus_(menus) {}

    bool OnHud() const override;
    void BackKey() override;
    void HideRunPages() override;

    bool HudOpen() const override;
    void Pause() override;
    void Bail() override;
    void BailContinue() override;
    void PopSpinButton() override;
    void PopGrabButton() override;
    void PopTransferButton() override;
    void SetSwipe(float degrees) override;
    void UpdateSpin(int degrees) override;
    void TurnedAround(float cooldownSeconds) override;
    void UpdateTurnAround(float cooldownSeconds) override;
    void ToggleTransfer(bool buttonOn, bool transferOn, bool turnaroundOn) override;
    void GotMaxOllie() override;
    void TimeAdded(float seconds) override;
    void GotStoken(CTriggerPickup& pickup) override;
    void BeginFinish(bool gotToEnd) override;
    void ClearDevPiece() override;

    void TrackTraining(eTrainingAction action) override;
    void TriggeredSpin() override;

    void BindBalanceWidgets(bool training) override;
    void PlaceBalanceStart(engine::Vector2 finger) override;
    float BalancePegAngle() const override;
    void SetBalancePeg(float degrees) override;
    void ShowBalanceMeter() override;
    void HideBalanceMeter() override;
    void ScaleBalanceMeter(float left, float right, float peg) override;
    void PaintBalanceMeter(bool leftLeans, eMeterColour leaning, eMeterColour peg) override;
    bool OllieBarFilling() const override;
    void ShowOllieCharge(engine::Vector2 finger, float charge) override;
    bool HideOllieCharge() override;

private:
    // Defined in the .cpp file, where the page types are complete and where it is used; a call
    // from another source file would have no definition to instantiate.
    template <class Page>
    void bind(const Page& page);

    // Held by reference, so the menu manager must outlive this view.
    CMenuManager& menus_;
    // The eleven widgets, bound from the HUD or the training panel.
    engine::Ref<engine::SceneObject> meter_;
    engine::Ref<engine::UiImage> leftImage_;
    engine::Ref<engine::UiImage> rightImage_;
    engine::Ref<engine::UiImage> pegImage_;
    // The peg's root, which carries its rotation; pegImage_ and pegRect_ belong to the picture,
    // which is coloured and scaled.
    engine::Ref<engine::Transform> peg_;
    engine::Ref<engine::Transform> initialTouch_;
    engine::Ref<engine::Transform> currentTouch_;
    // Its x scale is the charge, so the bar itself is the stored value that OllieBarFilling reads
    // back.
    engine::Ref<engine::Transform> ollieBar_;
    // Taken from leftImage_, as right_ and pegRect_ are from their images, so these must change
    // whenever the images do.
    engine::Ref<engine::Transform> left_;
    engine::Ref<engine::Transform> right_;
    engine::Ref<engine::RectTransform> pegRect_;
};

}  // namespace zandrel
