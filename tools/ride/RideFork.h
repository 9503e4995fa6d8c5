#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/ride/RideWorld.h"

namespace zandrel::tools {

// A game booted once, whose every ride runs in a forked copy of it: each ride
// starts from the world exactly as the boot left it (memory, and the data
// folder, put back as it was before each fork), so no ride sees what another
// did, and a ride that crashes or throws takes only its own copy down.
class RideFork {
public:
    using Ride = std::function<std::vector<std::string>(RideWorld&)>;

    explicit RideFork(RideWorld::Setup setup);
    ~RideFork();
    RideFork(const RideFork&) = delete;
    RideFork& operator=(const RideFork&) = delete;

    // The lines `ride` returns on a copy of the booted world, or one saying
    // that the copy did not finish.
    std::vector<std::string> Run(const Ride& ride);

private:
    void restoreDataDir() const;

    RideWorld world_;
    std::string dataDir_;
    std::string bootedData_;  // the data folder as the boot left it
};

}  // namespace zandrel::tools
