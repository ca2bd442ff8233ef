/*
 * Turns dates and spans into text and back. Both directions of a date walk the pattern in runs of
 * one repeated character: formatting appends the text of each run, while parsing takes the
 * matching text off the front of the input. Parsed numbers gather in a `DateParts` and become a
 * date only at the end, because an AM or PM marker may come after the hour it changes. Spans have
 * one fixed layout and share the number and fraction helpers with dates.
 */
#include "platform/base/date_format.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Platform {
namespace {

using namespace std::chrono_literals;

constexpr int kFractionDigits = 7;

/// Takes the leading run of one character off `pattern`.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, since its first character is read. For a run that reaches the
    // end, the search gives `npos` and `substr` takes everything.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
    pattern.remove_prefix(run.size());
    return run;
}

bool TakeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

/// Takes from `least` to `most` digits, which is no more than nine, off `text`.
bool TakeNumber(std::string_view& text, std::size_t least, std::size_t most, int& number) {
    // When only digits are left the search gives `npos`, so the size of the text becomes the
    // limit. A longer row of digits is not refused here: the rest stays for whatever is read next.
    const std::size_t count = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    if (count < least || std::from_chars(text.data(), text.data() + count, number).ec != std::errc()) return false;
    text.remove_prefix(count);
    return true;
}

bool TakeFraction(std::string_view& text, std::size_t least, std::size_t most, int& ticks) {
    const std::size_t before = text.size();
    if (!TakeNumber(text, least, std::min<std::size_t>(most, kFractionDigits), ticks)) return false;
    // Scales what was read to ticks, so that missing digits count as trailing zeros: "25" becomes
    // 2,500,000 ticks, a quarter of a second.
    for (std::size_t digits = before - text.size(); digits < kFractionDigits; ++digits) ticks *= 10;
    return true;
}

// The span must not be negative, or a minus sign would get among the digits. `FormatSpan` passes
// an absolute value, and a time of day is never below zero.
std::string FractionOf(TimeSpan span) {
    return fmt::format("{:0{}}", (span % 1s).count(), kFractionDigits);
}

std::string FormatRun(DateTime date, std::string_view run) {
    const auto padded = [&](int number) { return fmt::format("{:0{}}", number, run.size()); };
    switch (run[0]) {
        case 'y': return padded(run.size() <= 2 ? date.Year() % 100 : date.Year());
        case 'M': return padded(date.Month());
        case 'd': return padded(date.Day());
        case 'H': return padded(date.Hour());
        // Maps 0 to 12 and 13 to 1: (0 + 11) % 12 + 1 = 12 and (13 + 11) % 12 + 1 = 1.
        case 'h': return padded((date.Hour() + 11) % 12 + 1);
        case 'm': return padded(date.Minute());
        case 's': return padded(date.Second());
        // Cuts the seven digits to the run's length without rounding, so a time never shows a
        // later second than its own.
        case 'f': return FractionOf(date.TimeOfDay()).substr(0, run.size());
        case 't': return date.Hour() < 12 ? "AM" : "PM";
        default: return std::string(run);
    }
}

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

void SkipWhite(std::string_view& text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
}

struct DateParts {
    // Fields that the pattern does not name keep these values, so a pattern of hours and minutes
    // alone gives a time on the first day of year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ticks = 0;
    bool isAfternoon = false;
    const DateCulture& culture;
    bool allowsInnerWhite = false;

    bool Take(std::string_view& text, std::string_view run) {
        // A run of one letter takes one or two digits, and a longer run exactly its own length:
        // "M" reads "7" or "12", "MM" needs "07", "yyyy" needs four digits.
        const auto take = [&](int& part) {
            return TakeNumber(text, run.size(), std::max<std::size_t>(run.size(), 2), part);
        };
        switch (run[0]) {
            case 'y':
                if (!take(year)) return false;
                // Years of one or two digits belong to this century: "26" is 2026 and "99" is
                // 2099.
                if (run.size() <= 2) year += 2000;
                return true;
            case 'M': return take(month);
            case 'd': return take(day);
            case 'H': return take(hour);
            case 'h':
                if (!take(hour) || hour > 12) return false;
                // 12 counts as hour 0 of its half of the day, so 12 AM stays 0 and 12 PM becomes
                // 12 in `Assemble`.
                hour %= 12;
                return true;
            case 'm': return take(minute);
            case 's': return take(second);
            case 'f': return TakeFraction(text, run.size(), run.size(), ticks);
            case 't':
                return (isAfternoon = TakeText(text, culture.PmDesignator)) || TakeText(text, culture.AmDesignator);
            default: return TakeLiteral(text, run);
        }
    }

    bool TakeLiteral(std::string_view& text, std::string_view run) const {
        for (const char c : run) {
            const bool isTaken = c == '/'   ? TakeText(text, culture.DateSeparator)
                                 : c == ':' ? TakeText(text, culture.TimeSeparator)
                                            : TakeText(text, std::string_view(&c, 1));
            // The white space of the text was skipped before this run, so a blank in the pattern
            // may find nothing left to match.
            if (!isTaken && !(allowsInnerWhite && IsWhite(c))) return false;
        }
        return true;
    }

    std::optional<DateTime> Assemble() const {
        // The upper limits come first because the calendar types hold only small numbers. The
        // calendar check then refuses a zero month or day and days such as 30 February.
        const bool isValid = year >= 1 && year <= 9999 && month <= 12 && day <= 31 && hour < 24 && minute < 60 &&
                             second < 60 && (std::chrono::year(year) / month / day).ok();
        if (!isValid) return std::nullopt;
        // An hour of 12 or more was read on the 24-hour clock and is not moved again by a PM.
        return DateTime(year, month, day, isAfternoon && hour < 12 ? hour + 12 : hour, minute, second) +
               TimeSpan(ticks);
    }
};

}  // namespace

std::string FormatDate(DateTime date, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) text += FormatRun(date, TakeRun(pattern));
    return text;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern, const DateCulture& culture,
                                  DateStyles styles) {
    DateParts parts{.culture = culture, .allowsInnerWhite = HasStyle(styles, DateStyles::AllowInnerWhite)};
    if (HasStyle(styles, DateStyles::AllowLeadingWhite)) SkipWhite(text);
    while (!pattern.empty()) {
        if (parts.allowsInnerWhite) SkipWhite(text);
        if (!parts.Take(text, TakeRun(pattern))) return std::nullopt;
    }
    if (HasStyle(styles, DateStyles::AllowTrailingWhite)) SkipWhite(text);
    return text.empty() ? parts.Assemble() : std::nullopt;
}

std::string FormatSpan(TimeSpan span) {
    std::string text = span < 0s ? "-" : "";
    span = std::chrono::abs(span);
    if (span >= 24h) text += fmt::format("{}.", span / 24h);
    text += fmt::format("{:02}:{:02}:{:02}", span / 1h % 24, span / 1min % 60, span / 1s % 60);
    return span % 1s == 0s ? text : text + "." + FractionOf(span);
}

std::optional<TimeSpan> ParseSpan(std::string_view text) {
    const bool isNegative = TakeText(text, "-");
    int days = 0, hours = 0, minutes = 0, seconds = 0, ticks = 0;
    // A dot before the first colon can only end a count of days; a later one begins the fraction.
    // Seven digits of days are the most that fit: 9,999,999 days are about 8.64e18 ticks, and 64
    // bits hold about 9.22e18.
    if (text.find('.') < text.find(':') && !(TakeNumber(text, 1, 7, days) && TakeText(text, "."))) return std::nullopt;
    const bool isRead = TakeNumber(text, 1, 2, hours) && TakeText(text, ":") && TakeNumber(text, 1, 2, minutes) &&
                        TakeText(text, ":") && TakeNumber(text, 1, 2, seconds) &&
                        (!TakeText(text, ".") || TakeFraction(text, 1, kFractionDigits, ticks));
    if (!isRead || !text.empty() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    const TimeSpan span = days * 24h + hours * 1h + minutes * 1min + seconds * 1s + TimeSpan(ticks);
    return isNegative ? -span : span;
}

}  // namespace Platform
