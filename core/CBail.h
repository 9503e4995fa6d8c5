#pragma once

#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace zandrel {

class CTriggerBail;

// The run's latest bail: why, against what, and the texts the bail pages show.
class CBail {
public:
    enum eBailReason : int {
        BAIL_CRASHED = 0,
        BAIL_SIDEWAYS = 1,
        BAIL_UPSIDEDOWN = 2,
        BAIL_BALANCE = 3,
        BAIL_TRICK = 4,
        BAIL_GRAB = 5,
        BAIL_STAIRS = 6
    };
    static constexpr int kBailReasons = 7;

    eBailReason BailReason = BAIL_CRASHED;
    engine::Vector3 BailHitNormal{0.0f};
    engine::Ref<CTriggerBail> BailTrigger;  // the bail volume the skater is in, if any
    // In eBailReason order, in the current language.
    std::array<std::string, kBailReasons> BailReasonText;
};

}  // namespace zandrel
