/*
 * Writes the scorer's ready-made texts into the labels of the HUD and header pages. BindPages
 * copies the page references from the menus, and the score, trick and training calls work through
 * those copies, so they do nothing until it has run. Gap and landing messages borrow an action
 * slot from the HUD, fill it and play it. The best combo bypasses the bound pages and goes to the
 * main page through the menus.
 */
#include "ui/CScoreHudView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiText.h"
#include "screens/CMenuMain.h"
#include "ui/CMenuHeader.h"
#include "ui/CMenuHud.h"
#include "ui/CMenuHudAction.h"
#include "ui/CMenuHudTraining.h"
#include "ui/CMenuManager.h"

namespace zandrel {

namespace {

void setText(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Maps the scorer's action onto the training panel's state. Grab leaves the switch and takes the
// final return, which also answers a value outside the listed ones.
CMenuHudTraining::eState StateOf(IScoreView::eTrainingAction action) {
    using A = IScoreView::eTrainingAction;
    switch (action) {
        case A::Spin:
            return CMenuHudTraining::SPIN;
        case A::Kickflip:
            return CMenuHudTraining::KICKFLIP;
        case A::Manual:
            return CMenuHudTraining::MANUAL;
        case A::Grind:
            return CMenuHudTraining::GRIND;
        case A::Nosegrind:
            return CMenuHudTraining::NOSEGRIND;
        case A::Boardslide:
            return CMenuHudTraining::BOARDSLIDE;
        case A::Grab:
            break;
    }
    return CMenuHudTraining::GRAB;
}

}  // namespace

void CScoreHudView::BindPages(bool header) {
    hud_ = menus_.menuHud;
    // With `header` false the header bound earlier, if there is one, stays in use rather than
    // being cleared.
    if (header) header_ = menus_.menuHeader;
}

void CScoreHudView::SetScore(const std::string& text) {
    if (header_) setText(header_->Score, text);
}

void CScoreHudView::SetDistance(const std::string& text) {
    if (header_) setText(header_->Distance, text);
}

void CScoreHudView::SetMultiplier(int value, const std::string& text) {
    if (!hud_) return;
    // The X mark shows from 2 upwards: a value of 1 hides it, 2 shows it. The text is written in
    // either case.
    if (hud_->MultiplierX) hud_->MultiplierX->SetActive(value > 1);
    setText(hud_->Multiplier, text);
}

void CScoreHudView::SetBaseScore(const std::string& text) {
    if (hud_) setText(hud_->BaseScore, text);
}

void CScoreHudView::SetActiveTrick(const std::string& text) {
    if (hud_) setText(hud_->ActiveTrick, text);
}

void CScoreHudView::SetTrickLog(const std::string& text) {
    if (hud_) setText(hud_->TrickLog, text);
}

void CScoreHudView::ToggleDistance(bool on) {
    if (hud_) hud_->ToggleDistance(on);
}

void CScoreHudView::ClearHudActions() {
    if (hud_) hud_->ClearHudActions();
}

// Dropped when the gameplay panel isn't active or the HUD has no slot to give. The text and the
// GapSmash object are set before Play, so the slot has its contents when it starts.
void CScoreHudView::PlayGap(const std::string& text) {
    if (!hud_ || !hud_->GameplayPanelActive()) return;
    CMenuHudAction* slot = hud_->GetHudAction();
    if (!slot) return;
    setText(slot->GapSmashText, text);
    if (slot->GapSmash) slot->GapSmash->SetActive(true);
    slot->Play();
}

// Follows the same steps as PlayGap, but fills the slot's score and grade labels and turns on its
// Landed object.
void CScoreHudView::PlayLanded(const std::string& score, const std::string& grade) {
    if (!hud_ || !hud_->GameplayPanelActive()) return;
    CMenuHudAction* slot = hud_->GetHudAction();
    if (!slot) return;
    setText(slot->LandedScoreText, score);
    setText(slot->LandedGradeText, grade);
    if (slot->Landed) slot->Landed->SetActive(true);
    slot->Play();
}

// Looked up through the bound HUD on each call, so a panel the HUD gains or loses later is noticed
// without binding again.
CMenuHudTraining* CScoreHudView::training() const {
    return hud_ ? hud_->menuHudTraining.get() : nullptr;
}

bool CScoreHudView::HasTraining() const {
    return training() != nullptr;
}

void CScoreHudView::TrackTraining(eTrainingAction action) {
    if (CMenuHudTraining* panel = training()) panel->TrackAction(StateOf(action));
}

void CScoreHudView::SetTrainingFlip(const std::string& name) {
    if (CMenuHudTraining* panel = training()) panel->SetFlip(name);
}

// Needs no BindPages, since it reads the main page from the menus at the time of the call.
void CScoreHudView::UpdateOverallHighCombo(int combo) {
    if (menus_.menuMain) menus_.menuMain->UpdateOverallHighCombo(combo);
}

}  // namespace zandrel
