/*
 * Passes the skater's events to the HUD page and drives the balance meter and ollie bar directly.
 * The event calls look the HUD up in the menus each time, so they need no setup and are dropped
 * when there is no HUD. The widget calls use references that BindBalanceWidgets stored, taken from
 * either the HUD or its training panel, and skip those that are empty. A balance runs from binding
 * through ShowBalanceMeter, then scaling, painting and turning the peg, to HideBalanceMeter.
 */
#include "ui/CSkaterHudView.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {

using Colour = ISkaterView::eMeterColour;

// White leaves the switch and shares the final return, so a value outside the listed ones also
// paints white.
engine::Vector4 ColourOf(Colour colour) {
    switch (colour) {
        case Colour::Yellow:
            return {1.0f, 0.84f, 0.0f, 1.0f};
        case Colour::Red:
            return {0.9f, 0.12f, 0.1f, 1.0f};
        case Colour::Green:
            return {0.18f, 0.8f, 0.25f, 1.0f};
        case Colour::White:
            break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void Paint(const engine::Ref<engine::UiImage>& image, Colour colour) {
    if (image) image->color = ColourOf(colour);
}

void Scale(const engine::Ref<engine::Transform>& t, float s) {
    if (t) t->SetLocalScale(engine::Vector3{s, s, s});
}

// A RectTransform is scaled through the Transform it belongs to. This overload lets the peg image
// be scaled with the same call as the side images.
void Scale(const engine::Ref<engine::RectTransform>& t, float s) {
    if (t) t->transform().SetLocalScale(engine::Vector3{s, s, s});
}

// Sets the position, not the local position, and puts z at 0, so any depth the widget had is lost.
void Place(const engine::Ref<engine::Transform>& t, engine::Vector2 at) {
    if (t) t->SetPosition(engine::Vector3{at.x, at.y, 0.0f});
}

engine::Transform* transformOf(const engine::UiImage* image) {
    return image ? &image->transform() : nullptr;
}

// Null when the image is missing or has no RectTransform; Scale then skips it.
engine::RectTransform* rectOf(const engine::UiImage* image) {
    return image ? image->GetComponent<engine::RectTransform>() : nullptr;
}

// Boost leaves the switch and takes the final return, as does a value outside the listed ones.
CMenuHudTraining::eState StateOf(ISkaterView::eTrainingAction action) {
    using A = ISkaterView::eTrainingAction;
    switch (action) {
        case A::MaxOllie:
            return CMenuHudTraining::MAXOLLIE;
        case A::Transfer:
            return CMenuHudTraining::TRANSFER;
        case A::Turnaround:
            return CMenuHudTraining::TURNAROUND;
        case A::Boost:
            break;
    }
    return CMenuHudTraining::BOOST;
}

}  // namespace

// Asks which page the menus are on, while HudOpen asks for the HUD page's own state. The two are
// read from different places and neither implies the other here.
bool CSkaterHudView::OnHud() const {
    return menus_.MenuState() == CMenuManager::MENU_HUD;
}

void CSkaterHudView::BackKey() {
    menus_.BackKey();
}

void CSkaterHudView::HideRunPages() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->gameObject().SetActive(false);
    if (CMenuHeader* header = menus_.menuHeader.get()) header->gameObject().SetActive(false);
}

bool CSkaterHudView::HudOpen() const {
    const CMenuHud* hud = menus_.menuHud.get();
    return hud && hud->HudState == CMenuHud::HUD_OPEN;
}

// From here to BeginFinish the calls go straight to the HUD page with their arguments unchanged,
// and do nothing when the menus hold no HUD.
void CSkaterHudView::Pause() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->Pause();
}

void CSkaterHudView::Bail() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->Bail();
}

void CSkaterHudView::BailContinue() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->btnBailContinue();
}

void CSkaterHudView::PopSpinButton() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->PopSpinButton();
}

void CSkaterHudView::PopGrabButton() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->PopGrabButton();
}

void CSkaterHudView::PopTransferButton() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->PopTransferButton();
}

void CSkaterHudView::SetSwipe(float degrees) {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->SetSwipe(degrees);
}

void CSkaterHudView::UpdateSpin(int degrees) {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->UpdateSpin(degrees);
}

void CSkaterHudView::TurnedAround(float cooldownSeconds) {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->TurnedAround(cooldownSeconds);
}

void CSkaterHudView::UpdateTurnAround(float cooldownSeconds) {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->UpdateTurnAround(cooldownSeconds);
}

void CSkaterHudView::ToggleTransfer(bool buttonOn, bool transferOn, bool turnaroundOn) {
    if (CMenuHud* hud = menus_.menuHud.get())
        hud->ToggleTransfer(buttonOn, transferOn, turnaroundOn);
}

void CSkaterHudView::GotMaxOllie() {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->GotMaxOllie();
}

void CSkaterHudView::TimeAdded(float seconds) {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->TimeAdded(seconds);
}

void CSkaterHudView::GotStoken(CTriggerPickup& pickup) {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->GotStoken(pickup);
}

void CSkaterHudView::BeginFinish(bool gotToEnd) {
    if (CMenuHud* hud = menus_.menuHud.get()) hud->BeginFinish(gotToEnd);
}

void CSkaterHudView::ClearDevPiece() {
    if (CMenuHud* hud = menus_.menuHud.get(); hud && hud->DevPiece) hud->DevPiece->SetText("");
}

void CSkaterHudView::TrackTraining(eTrainingAction action) {
    CMenuHud* hud = menus_.menuHud.get();
    // Both the HUD and its training panel may be missing; either way the action is dropped.
    if (CMenuHudTraining* training = hud ? hud->menuHudTraining.get() : nullptr)
        training->TrackAction(StateOf(action));
}

void CSkaterHudView::TriggeredSpin() {
    CMenuHud* hud = menus_.menuHud.get();
    if (CMenuHudTraining* training = hud ? hud->menuHudTraining.get() : nullptr)
        training->SetTriggeredSpin();
}

// Works for any page type with these field names, which is how the HUD and the training panel
// share it. Every widget is overwritten, so nothing of the earlier page stays bound, and a widget
// the new page lacks becomes null.
template <class Page>
void CSkaterHudView::bind(const Page& page) {
    meter_ = page.BalanceMeterPanel;
    leftImage_ = page.BalanceMeterLeftImage;
    rightImage_ = page.BalanceMeterRightImage;
    pegImage_ = page.BalanceMeterPegImage;
    peg_ = page.BalanceMeterPegRoot;
    initialTouch_ = page.BalanceInitialTouch;
    currentTouch_ = page.BalanceCurrentTouch;
    ollieBar_ = page.OllieBar;
    // These three are derived from the images just stored, so they must come after them; done
    // earlier, they would point at the previous page's images.
    left_ = transformOf(leftImage_.get());
    right_ = transformOf(rightImage_.get());
    pegRect_ = rectOf(pegImage_.get());
}

// Chooses the training panel when training is asked for and the panel exists, otherwise the HUD.
// Without a HUD the earlier binding is kept. The old page's widgets aren't hidden here, so hide a
// visible meter before switching.
void CSkaterHudView::BindBalanceWidgets(bool training) {
    CMenuHud* hud = menus_.menuHud.get();
    if (!hud) return;
    CMenuHudTraining* trainer = hud->menuHudTraining.get();
    if (training && trainer) {
        bind(*trainer);
    } else {
        bind(*hud);
    }
}

void CSkaterHudView::PlaceBalanceStart(engine::Vector2 finger) {
    Place(initialTouch_, finger);
}

// The angle about z in the peg's own space, the axis that SetBalancePeg turns it about. Without a
// peg it reads 0, as if upright.
float CSkaterHudView::BalancePegAngle() const {
    return peg_ ? peg_->localEulerAngles().z : 0.0f;
}

void CSkaterHudView::SetBalancePeg(float degrees) {
    if (peg_) peg_->SetLocalRotation(engine::math::Euler(0.0f, 0.0f, degrees));
}

// Clears the colours and scales left over from the last balance before the meter becomes visible.
// The peg's rotation isn't reset; SetBalancePeg sets that.
void CSkaterHudView::ShowBalanceMeter() {
    Paint(leftImage_, Colour::White);
    Paint(rightImage_, Colour::White);
    Paint(pegImage_, Colour::White);
    Scale(left_, 1.0f);
    Scale(right_, 1.0f);
    Scale(pegRect_, 1.0f);
    Scale(peg_, 1.0f);
    if (meter_) meter_->SetActive(true);
}

void CSkaterHudView::HideBalanceMeter() {
    if (meter_) meter_->SetActive(false);
}

// The peg factor scales the peg's image and not its root, which ShowBalanceMeter sets to 1 and
// SetBalancePeg rotates.
void CSkaterHudView::ScaleBalanceMeter(float left, float right, float peg) {
    Scale(left_, left);
    Scale(right_, right);
    Scale(pegRect_, peg);
}

// Paints the side that isn't leaning white, which also clears the colour it had before the lean
// changed sides. With leftLeans true the right image turns white and the left one takes `leaning`.
void CSkaterHudView::PaintBalanceMeter(bool leftLeans, eMeterColour leaning, eMeterColour peg) {
    Paint(leftLeans ? rightImage_ : leftImage_, Colour::White);
    Paint(leftLeans ? leftImage_ : rightImage_, leaning);
    Paint(pegImage_, peg);
}

// Reads the x scale that ShowOllieCharge last set: a charge of 0.4 counts as filling, 1.0 does
// not. It doesn't check whether the bar is visible, and a missing bar is never filling.
bool CSkaterHudView::OllieBarFilling() const {
    return ollieBar_ && ollieBar_->localScale().x < 1.0f;
}

// Places the touch marker and sizes the bar before turning them on, so neither appears with its
// old position or length. The charge isn't clamped: 0.5 gives half the bar's length, and a value
// above 1 would stretch it past full.
void CSkaterHudView::ShowOllieCharge(engine::Vector2 finger, float charge) {
    if (currentTouch_) {
        Place(currentTouch_, finger);
        currentTouch_->gameObject().SetActive(true);
    }
    if (ollieBar_) {
        ollieBar_->SetLocalScale(engine::Vector3{charge, 1.0f, 1.0f});
        ollieBar_->gameObject().SetActive(true);
    }
}

// Returns true when this call hid the bar, so a second call in a row returns false. The touch
// marker is hidden as well but doesn't affect the result. The test is activeSelf, the bar's own
// flag, so a bar switched on under a hidden parent still counts.
bool CSkaterHudView::HideOllieCharge() {
    if (currentTouch_ && currentTouch_->gameObject().activeSelf())
        currentTouch_->gameObject().SetActive(false);
    if (!ollieBar_ || !ollieBar_->gameObject().activeSelf()) return false;
    ollieBar_->gameObject().SetActive(false);
    return true;
}

}  // namespace zandrel
