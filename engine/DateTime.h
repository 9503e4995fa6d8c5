/*
 * Defines a time span and a point in time, both held as a signed 64-bit count of 100-nanosecond
 * ticks. Subtracting two dates gives a span, and adding a span to a date goes through Add, which
 * clamps to the supported years. Calendar parts are worked out from the ticks on each call, while
 * hours and smaller parts need only division and remainder. A date also carries a kind, which the
 * conversions read and set but comparisons ignore.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A span of 100-nanosecond ticks.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    // Takes raw ticks; the From functions take units, so FromSeconds(1.5) holds 15,000,000 ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan FromSeconds(double s) { return TimeSpan(Round(s * kTicksPerSecond)); }
    static TimeSpan FromMinutes(double m) { return TimeSpan(Round(m * kTicksPerMinute)); }
    static TimeSpan FromHours(double h) { return TimeSpan(Round(h * kTicksPerHour)); }
    static TimeSpan FromDays(double d) { return TimeSpan(Round(d * kTicksPerDay)); }
    static TimeSpan FromMilliseconds(double ms) {
        return TimeSpan(Round(ms * kTicksPerMillisecond));
    }

    constexpr std::int64_t ticks() const { return ticks_; }
    // The Total functions give the whole span in one unit with its fraction. The shorter-named
    // ones below give only that unit's part: for 90 minutes TotalHours is 1.5, while Hours is 1
    // and Minutes is 30.
    double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
    // Division cuts towards zero and the remainder keeps the sign, so a span of -90 minutes has
    // Hours -1 and Minutes -30.
    int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    int Hours() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }

    // The defaulted comparison also supplies equality, so spans compare by their ticks with all
    // the usual operators.
    constexpr auto operator<=>(const TimeSpan&) const = default;
    // Span arithmetic is plain 64-bit arithmetic; clamping happens only when a span is added to a
    // DateTime.
    TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    TimeSpan operator-() const { return TimeSpan(-ticks_); }

private:
    static std::int64_t Round(double v) {
        // The cast cuts towards zero, so half a tick is added away from zero first: 2.5 becomes 3
        // and -2.5 becomes -3.
        return static_cast<std::int64_t>(v < 0 ? v - 0.5 : v + 0.5);
    }
    std::int64_t ticks_ = 0;
};

// A date and time: 100-nanosecond ticks since 0001-01-01 00:00 with a kind.
// Comparisons and arithmetic use the tick value alone; the kind only matters
// when converting between local time, UTC and Windows file times.
class DateTime {
public:
    enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

    static constexpr std::int64_t kMinTicks = 0;
    // The last tick of year 9999. Adding one more would start year 10000, which the constructor
    // and AddMonths don't produce.
    static constexpr std::int64_t kMaxTicks =
        3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // Ticks from year 1 to the start of Windows file time. The file time functions subtract it on
    // the way out and add it on the way in.
    static constexpr std::int64_t kFileTimeOffset = 504'911'232'000'000'000;  // 1601-01-01
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

    constexpr DateTime() = default;
    // Stores the ticks as given, without clamping. Check values from outside with IsValidTicks
    // first, because the calendar functions expect the range from kMinTicks to kMaxTicks.
    constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}
    // Out-of-range date parts are clamped, while time parts carry over into the next unit.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, Kind kind = Kind::Unspecified);

    static DateTime SystemUtcNow();
    // UTC from a Unix time (seconds since 1970 and the nanoseconds into the
    // second), clamped to the representable range.
    static DateTime FromUnixTime(std::int64_t seconds, std::int64_t nanoseconds = 0);
    static constexpr DateTime MinValue() { return DateTime(kMinTicks, Kind::Unspecified); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks, Kind::Unspecified); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static bool IsValidTicks(std::int64_t ticks) {
        return ticks >= kMinTicks && ticks <= kMaxTicks;
    }

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr Kind kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    // Ticks start at midnight, so whole hours modulo 24 give the hour of the day. The smaller
    // units work the same way.
    int Hour() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerSecond) % 60); }
    int Millisecond() const {
        return static_cast<int>((ticks_ / TimeSpan::kTicksPerMillisecond) % 1000);
    }
    // 0 Sunday to 6 Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    int DayOfYear() const;
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
    // Date() plus this span gives back the same ticks.
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

    // Results are clamped to the representable range.
    DateTime Add(TimeSpan span) const;
    // This and the helpers below go through Add, so they clamp and keep the kind. The ones taking
    // a double round to the nearest tick first.
    DateTime AddTicks(std::int64_t t) const { return Add(TimeSpan(t)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    DateTime AddMonths(int months) const;
    // 29 February moves to the 28th when the target year is not a leap year, as AddMonths cuts the
    // day to the month's length.
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // Unspecified counts as UTC here, as local in ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // Windows file time (ticks since 1601-01-01 UTC); local values convert first.
    // Returns false when the value lies before 1601.
    bool TryToFileTimeUtc(std::int64_t& fileTime) const;
    std::int64_t ToFileTimeUtc() const;  // 0 when not representable
    static DateTime FromFileTimeUtc(std::int64_t fileTime);
    // Goes through FromFileTimeUtc, so an invalid value is clamped before the shift to local time.
    static DateTime FromFileTime(std::int64_t fileTime);  // as local time
    static bool IsValidFileTime(std::int64_t fileTime) {
        // The upper bound is lowered by the offset so that adding it back can't pass kMaxTicks.
        return fileTime >= 0 && fileTime <= kMaxTicks - kFileTimeOffset;
    }

    // "yyyy-MM-dd HH:mm:ss" for logs.
    std::string ToString() const;

    // Two dates of different kinds with equal ticks are equal even when they mean different
    // instants. Convert both to one kind before comparing or subtracting.
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan(a.ticks_ - b.ticks_);
    }
    friend DateTime operator+(const DateTime& a, TimeSpan s) { return a.Add(s); }
    // Negates the span and uses Add, so going below year 1 stops at the minimum.
    friend DateTime operator-(const DateTime& a, TimeSpan s) { return a.Add(-s); }

private:
    void Civil(int& year, int& month, int& day) const;
    // Offset of local time from UTC in ticks at the UTC instant `utcTicks`.
    static std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks);
    // The offset depends on the UTC instant, which isn't known yet, so it is found in two steps.
    static std::int64_t LocalToUtcTicks(std::int64_t localTicks);

    // The default is 0001-01-01 00:00 with unspecified kind, the same as MinValue().
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace engine
