#pragma once

#include <string>

namespace zandrel {

// The pages as the scorer writes them: the HUD's and header's texts, the
// HUD's action slots, the training panel's count and the main menu's best
// combo. The pages implement it and the game root hands it to the scorer at
// wiring time; every call does nothing while its page is missing.
class IScoreView {
public:
    // What a training level counts of the tricks scored.
    enum class eTrainingAction { Spin, Kickflip, Manual, Grind, Nosegrind, Boardslide, Grab };

    virtual ~IScoreView() = default;

    // Takes the HUD, and with `header` the header, the menus hold now.
    virtual void BindPages(bool header) = 0;

    virtual void SetScore(const std::string& text) = 0;     // the header's
    virtual void SetDistance(const std::string& text) = 0;  // the header's
    // The multiplier and its "x", shown above 1.
    virtual void SetMultiplier(int value, const std::string& text) = 0;
    virtual void SetBaseScore(const std::string& text) = 0;
    virtual void SetActiveTrick(const std::string& text) = 0;
    virtual void SetTrickLog(const std::string& text) = 0;
    virtual void ToggleDistance(bool on) = 0;
    virtual void ClearHudActions() = 0;
    // An action slot of an open gameplay panel plays a gap or a landing.
    virtual void PlayGap(const std::string& text) = 0;
    virtual void PlayLanded(const std::string& score, const std::string& grade) = 0;

    virtual bool HasTraining() const = 0;
    virtual void TrackTraining(eTrainingAction action) = 0;
    virtual void SetTrainingFlip(const std::string& name) = 0;

    virtual void UpdateOverallHighCombo(int combo) = 0;
};

}  // namespace zandrel
