#pragma once

#include <string>

namespace zandrel {

// The launch splash as the loading managers drive it: its line of progress
// and the cloud copy's popup. The splash page implements it.
class ISplashView {
public:
    virtual void ShowSplashText(const std::string& text) = 0;
    virtual void ShowCloudLoadPopup() = 0;
    virtual void UpdateCloudLoadPopup(const std::string& status, bool showNew, bool showLoad) = 0;
    virtual void HideCloudLoadPopup() = 0;

protected:
    ~ISplashView() = default;
};

}  // namespace zandrel
