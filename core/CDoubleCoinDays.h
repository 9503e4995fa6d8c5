#pragma once

#include "engine/DateTime.h"

namespace engine {
class Settings;
}

namespace zandrel {

// The double-coin event's window, read from the settings on entering loading and
// judged anew at every call against the device's local clock.
class CDoubleCoinDays {
public:
    double doubleCoinSoonHours = 72.0;  // h before the event that count as soon
    engine::DateTime dcDaysStart;       // local time without a zone
    engine::DateTime dcDaysEnd;
    bool doDcDay = true;

    // The window from "doubleCoin.*"; two dates that do not parse switch the event off.
    void Read(const engine::Settings& settings);
    bool IsToday(const engine::DateTime& now) const;
    bool IsSoon(const engine::DateTime& now) const;
};

}  // namespace zandrel
