#pragma once

#include "engine/Component.h"

namespace zandrel {

// A tier boundary of the endless run (tag "tier").
class CTriggerTierTransition : public engine::Component {
public:
    enum eTierDivision : int {
        T1_T2 = 0,
        T2_T3,
        T3_T4,
        T4_T5,
        T5_T6,
        T6_T7,
        T7_T8,
        T8_T9,
        T9_T10,
        T10_T10
    };

    eTierDivision tierDivision = T1_T2;
};

}  // namespace zandrel
