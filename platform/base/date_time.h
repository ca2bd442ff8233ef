/*
 * Holds spans and dates as one signed count of 100 ns ticks, so that arithmetic and comparison are
 * plain integer work. Calendar fields are not stored: each call shifts the count to the Unix epoch
 * and lets the chrono calendar work them out. Code that needs several fields of many dates pays
 * for that conversion each time.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace Platform {

/// A length of time, counted in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Rounds to the nearest tick; a plain cast would cut towards zero and lose a little at each step.
constexpr TimeSpan SpanOfSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// A reading of a calendar and a clock, in ticks since the start of the year 1. It does not know its time zone.
class DateTime {
public:
    constexpr DateTime() = default;
    // Checks nothing. A day past the end of its month runs on into the next, so text from outside
    // needs a check of its own first, as `ParseDate` makes.
    constexpr DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
        : sinceYearOne(kUnixEpoch + std::chrono::sys_days(std::chrono::year(year) / month / day).time_since_epoch() +
                       std::chrono::seconds((hour * 60 + minute) * 60 + second)) {}

    static constexpr DateTime FromTicks(std::int64_t ticks) { return DateTime() + TimeSpan(ticks); }
    static constexpr DateTime FromUnix(TimeSpan sinceEpoch) { return DateTime() + kUnixEpoch + sinceEpoch; }

    constexpr std::int64_t Ticks() const { return sinceYearOne.count(); }
    // Rounds down, not towards zero: half a second before 1970 is -1.
    constexpr std::int64_t UnixSeconds() const { return floor<std::chrono::seconds>(SinceEpoch()).count(); }

    constexpr int Year() const { return int(Civil().year()); }
    constexpr int Month() const { return int(unsigned(Civil().month())); }
    constexpr int Day() const { return int(unsigned(Civil().day())); }
    constexpr int Hour() const { return int(TimeOfDay() / std::chrono::hours(1)); }
    constexpr int Minute() const { return int(TimeOfDay() / std::chrono::minutes(1) % 60); }
    constexpr int Second() const { return int(TimeOfDay() / std::chrono::seconds(1) % 60); }

    /// The midnight that began this day.
    constexpr DateTime Date() const { return FromUnix(Days().time_since_epoch()); }
    // From zero up to but not including 24 hours, also before 1970, because `Days` rounds down.
    constexpr TimeSpan TimeOfDay() const { return *this - Date(); }

    constexpr DateTime operator+(TimeSpan span) const {
        DateTime later = *this;
        later.sinceYearOne += span;
        return later;
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    // The days from 1 January of year 1 to 1 January 1970: 1969 years of 365 days and 477 leap
    // days.
    static constexpr TimeSpan kUnixEpoch = std::chrono::days(719'162);

    constexpr TimeSpan SinceEpoch() const { return sinceYearOne - kUnixEpoch; }
    constexpr std::chrono::sys_days Days() const {
        return std::chrono::sys_days(floor<std::chrono::days>(SinceEpoch()));
    }
    constexpr std::chrono::year_month_day Civil() const { return Days(); }

    TimeSpan sinceYearOne{0};
};

}  // namespace Platform
