/*
 * Converts between calendar dates, tick counts, Unix times, local time and Windows file times. The
 * tick count is the single stored value: constructors reduce a date to days and then to ticks, and
 * the getters turn the days back into year, month and day. Both directions go through
 * DaysFromCivil and CivilFromDays, which must stay exact inverses. Results that would leave the
 * years 1 to 9999 are clamped to the nearest end. Local conversions ask the C library for the time
 * zone offset at the instant concerned.
 */
#include "engine/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

// Days since 0001-01-01 for a proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Counts years from March, so the leap day falls at the end of a year and the month lengths
    // follow one formula. January and February belong to the year before.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // For 1970-01-01 the shifted year is 1969, so era is 4, yoe 369, doy 306 and doe 135080. The
    // next line then gives 584388 + 135080 - 719468 = 0.
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t daysFrom1970 = era * 146097 + doe - 719468;
    return daysFrom1970 + 719162;  // 0001-01-01 lies 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t days, int& y, int& m, int& d) {
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, since a plain division would run into the
    // next year near the end of a cycle.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Needs m from the line above: January and February go back to the following calendar year.
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

std::int64_t ClampTicks(std::int64_t t) {
    return std::clamp(t, DateTime::kMinTicks, DateTime::kMaxTicks);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   Kind kind)
    : kind_(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped first, because the length of the month depends on both. 31
    // February 2023 becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    // The time parts are not clamped one by one, so hour 25 carries into the next day.
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::kTicksPerDay +
             hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
             second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
    ticks_ = ClampTicks(ticks_);
}

DateTime DateTime::SystemUtcNow() {
    // Read as seconds and nanoseconds: one count of nanoseconds since 1970
    // only reaches from 1677 to 2262, and a clock set outside would wrap.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return FromUnixTime(now.tv_sec, now.tv_nsec);
}

DateTime DateTime::FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds) {
    constexpr std::int64_t kLowest = -kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    constexpr std::int64_t kHighest = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    // The range is tested in seconds before multiplying, because a far-off clock value times ten
    // million could overflow 64 bits.
    if (seconds < kLowest) return DateTime(kMinTicks, Kind::Utc);
    if (seconds > kHighest) return DateTime(kMaxTicks, Kind::Utc);
    const std::int64_t ticks = kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond +
                               std::clamp<std::int64_t>(nanoseconds, 0, 999'999'999) / 100;
    return DateTime(ClampTicks(ticks), Kind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::kTicksPerDay, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d;
    Civil(y, m, d);
    return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t t = span.ticks();
    // Compares with the limit moved back by the span, so a sum beyond the limit is never formed.
    if (t > 0 && ticks_ > kMaxTicks - t) return DateTime(kMaxTicks, kind_);
    if (t < 0 && ticks_ < kMinTicks - t) return DateTime(kMinTicks, kind_);
    return DateTime(ticks_ + t, kind_);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Civil(y, m, d);
    // Counts months from year 0 with January as 0. 2024-01-31 plus one month gives 24289, which is
    // year 2024, remainder 1, so February, and the day is cut to 29.
    int total = y * 12 + (m - 1) + months;
    int ny = total / 12;
    int nm = total % 12 + 1;
    // Must come before nm is used: a negative total leaves nm outside 1 to 12.
    if (ny < 1) return DateTime(kMinTicks, kind_);
    if (ny > 9999) return DateTime(kMaxTicks, kind_);
    const int nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(
        DaysFromCivil(ny, nm, nd) * TimeSpan::kTicksPerDay + ticks_ % TimeSpan::kTicksPerDay,
        kind_);
}

std::int64_t DateTime::LocalOffsetAtUtc(std::int64_t utcTicks) {
    const std::int64_t unixSeconds = (utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // If the C library can't convert the instant, local time is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::LocalToUtcTicks(std::int64_t localTicks) {
    // The offset at the local instant read as UTC, then corrected once more
    // so times near an offset change land on the right side.
    std::int64_t offset = LocalOffsetAtUtc(localTicks);
    offset = LocalOffsetAtUtc(localTicks - offset);
    return localTicks - offset;
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == Kind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + LocalOffsetAtUtc(ticks_)), Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == Kind::Utc) return *this;
    return DateTime(ClampTicks(LocalToUtcTicks(ticks_)), Kind::Utc);
}

bool DateTime::TryToFileTimeUtc(std::int64_t& fileTime) const {
    // An unspecified kind is taken as UTC here, while ToUniversalTime reads it as local. On
    // failure fileTime is left untouched.
    const std::int64_t utc = kind_ == Kind::Local ? LocalToUtcTicks(ticks_) : ticks_;
    if (utc < kFileTimeOffset) return false;
    fileTime = utc - kFileTimeOffset;
    return true;
}

std::int64_t DateTime::ToFileTimeUtc() const {
    std::int64_t ft = 0;
    // 1601-01-01 itself also gives 0; use TryToFileTimeUtc where the two must be told apart.
    return TryToFileTimeUtc(ft) ? ft : 0;
}

DateTime DateTime::FromFileTimeUtc(std::int64_t fileTime) {
    // Out-of-range values move to the nearest end: negative ones to 1601-01-01, too large ones to
    // the last tick of year 9999.
    if (!IsValidFileTime(fileTime)) fileTime = fileTime < 0 ? 0 : kMaxTicks - kFileTimeOffset;
    return DateTime(fileTime + kFileTimeOffset, Kind::Utc);
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    return FromFileTimeUtc(fileTime).ToLocalTime();
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(y, m, d);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", y, m, d, Hour(), Minute(), Second());
}

}  // namespace engine
