#pragma once

namespace zandrel {

// What the save manager shows of the cloud copy while it works: the header's
// indicator implements it.
class ICloudIndicator {
public:
    enum eCloudActivity : int { OFF = 0, SAVING = 1, SUCCESS = 2, FAILED = 3 };

    virtual void UpdateCloudActivity(eCloudActivity activity) = 0;

protected:
    ~ICloudIndicator() = default;
};

}  // namespace zandrel
