#pragma once

namespace zandrel {

// What the career shows as a level goes: the HUD's clock and crates, the
// header's location and the entry page's city checks. The menus implement it.
class ICareerView {
public:
    virtual void TimeAdded(int seconds) = 0;
    virtual void UpdateLocation() = 0;
    virtual void UpdateCityTabChecks() = 0;
    virtual void UpdateCrateAmount() = 0;
    virtual void UpdateOverallHighCombo(int highCombo) = 0;

protected:
    ~ICareerView() = default;
};

}  // namespace zandrel
