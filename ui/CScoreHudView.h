/*
 * Declares the IScoreView implementation that stands between the scorer and the menu pages, so the
 * scorer needs no page types. BindPages has to come before the calls that write to the HUD or
 * header; until then those calls are ignored.
 */
#pragma once

#include "engine/Ref.h"
#include "skater/IScoreView.h"

namespace zandrel {

class CMenuHeader;
class CMenuHud;
class CMenuHudTraining;
class CMenuManager;

// The scorer's view of the pages: the HUD and header it bound, and the
// menus' main page for the best combo.
class CScoreHudView : public IScoreView {
public:
    explicit CScoreHudView(CMenuManager& menus) : menus_(menus) {}

    void BindPages(bool header) override;

    void SetScore(const std::string& text) override;
    void SetDistance(const std::string& text) override;
    void SetMultiplier(int value, const std::string& text) override;
    void SetBaseScore(const std::string& text) override;
    void SetActiveTrick(const std::string& text) override;
    void SetTrickLog(const std::string& text) override;
    void ToggleDistance(bool on) override;
    void ClearHudActions() override;
    void PlayGap(const std::string& text) override;
    void PlayLanded(const std::string& score, const std::string& grade) override;

    bool HasTraining() const override;
    void TrackTraining(eTrainingAction action) override;
    void SetTrainingFlip(const std::string& name) override;

    void UpdateOverallHighCombo(int combo) override;

private:
    CMenuHudTraining* training() const;

    // Held by reference, so the menu manager must outlive this view.
    CMenuManager& menus_;
    // Empty until BindPages, and a copy of the menus' Ref: if the menus switch to another page,
    // bind again.
    engine::Ref<CMenuHud> hud_;
    engine::Ref<CMenuHeader> header_;
};

}  // namespace zandrel
