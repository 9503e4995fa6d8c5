#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace zandrel {

// The publisher's cross-promotion package: its screens report every step
// through these callbacks, which the game root routes to analytics.
class VantorCrossPromo : public engine::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using IntCallback = std::function<void(int)>;
    using Callback = std::function<void()>;

    TextCallback crosspromo_interstitial_available;
    TextCallback crosspromo_interstitial_shown;
    TextCallback crosspromo_interstitial_clicked;
    TextCallback crosspromo_interstitial_closed;
    Callback crosspromo_single_requested;
    TextCallback crosspromo_single_shown;
    TextCallback crosspromo_single_clicked;
    Callback crosspromo_single_closed;
    Callback crosspromo_drawer_requested;
    IntCallback crosspromo_drawer_shown;
    TextCallback crosspromo_drawer_clicked;
    Callback crosspromo_drawer_moregamesclicked;
    Callback crosspromo_drawer_closed;
    Callback crosspromo_moregames_requested;
    Callback crosspromo_moregames_shown;
    TextCallback crosspromo_moregames_clicked;
    Callback crosspromo_moregames_closed;
};

}  // namespace zandrel
