/*
 * Turns two settings strings into a double-coin window and answers, for a time the caller passes
 * in, whether that time lies inside the window or shortly before it. Read must run first, since
 * both queries compare against the dates it stores.
 */
#include "core/CDoubleCoinDays.h"

#include <cstdio>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace zandrel {

namespace {

// "yyyy-MM-dd HH:mm", local time without a zone.
std::optional<engine::DateTime> ParseLocalDateTime(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    char tail = 0;
    // The trailing %c catches leftover text: an input ending in "10:00" fills five fields and
    // passes, one ending in "10:00x" fills six and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &tail) != 5) {
        return std::nullopt;
    }
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > engine::DateTime::DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59) {
        return std::nullopt;
    }
    return engine::DateTime(year, month, day, hour, minute, 0, 0,
                            engine::DateTime::Kind::Unspecified);
}

}  // namespace

void CDoubleCoinDays::Read(const engine::Settings& settings) {
    doDcDay = settings.GetBool("doubleCoin.enabled", true);
    const auto start = ParseLocalDateTime(settings.GetString("doubleCoin.start"));
    const auto end = ParseLocalDateTime(settings.GetString("doubleCoin.end"));
    if (!start || !end) {
        engine::Log::Error(
            "# # # SETTINGS ERROR: the double-coin window is not two dates (yyyy-MM-dd HH:mm); no "
            "event !!!");
        doDcDay = false;
        return;
    }
    dcDaysStart = *start;
    dcDaysEnd = *end;
}

bool CDoubleCoinDays::IsToday(const engine::DateTime& now) const {
    return doDcDay && now >= dcDaysStart && now <= dcDaysEnd;
}

bool CDoubleCoinDays::IsSoon(const engine::DateTime& now) const {
    // Both bounds are strict: with 72 hours, a time exactly 72 hours ahead is not soon yet, and
    // the start itself already belongs to IsToday.
    return doDcDay && now < dcDaysStart &&
           now > dcDaysStart - engine::TimeSpan::FromHours(doubleCoinSoonHours);
}

}  // namespace zandrel
