#pragma once

namespace zandrel {

class CTriggerLayerUI;
class CTriggerTierUI;

// What a level's checkpoints and triggers show and ask of the pages: the HUD
// at the first crossing, the stream's loading marker, the training prompts,
// whether the entry page's career cameras are playing. The menus implement it.
class ILevelView {
public:
    // The HUD comes up and the header shows unless pictures are being taken.
    virtual void ShowFirstCrossing(bool screenShotMode) = 0;
    virtual void BeginStreamLoading(CTriggerLayerUI* layerUI, CTriggerTierUI* tierUI) = 0;
    virtual bool HasTrainingPrompts() const = 0;
    virtual void SetInGrindTrigger(bool inside) = 0;
    virtual void SetInBoostTrigger(bool inside) = 0;
    virtual bool InCareerCameras() const = 0;

protected:
    ~ILevelView() = default;
};

}  // namespace zandrel
