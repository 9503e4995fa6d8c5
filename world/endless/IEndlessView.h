#pragma once

namespace zandrel {

// What the endless stream shows and asks of the pages: the HUD's tier
// loading and location, the header's location, whether the end screens are
// up. The menus implement it.
class IEndlessView {
public:
    virtual void SetTierLoadComplete(bool complete) = 0;
    virtual void ShowTierLoading() = 0;
    virtual void UpdateEndlessLocation() = 0;
    virtual void UpdateLocation() = 0;
    virtual bool InEndScreens() const = 0;

protected:
    ~IEndlessView() = default;
};

}  // namespace zandrel
