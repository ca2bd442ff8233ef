#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

/// Dates and spans as text. In a date pattern, runs of these letters stand for numbers, padded to the run's length:
/// y year, M month, d day, H hour, h hour of 12, m minute, s second, f fraction; "tt" is AM or PM. All else is literal;
/// in parsing, "/" and ":" and "tt" are the culture's.
namespace Platform {

/// How a culture writes what a date pattern leaves to it.
struct DateCulture {
    std::string_view DateSeparator = "/";
    std::string_view TimeSeparator = ":";
    std::string_view AmDesignator = "AM";
    std::string_view PmDesignator = "PM";
};

/// "en-US", in which dates are read unless a culture is given.
inline constexpr DateCulture kUsCulture;

/// White space that parsing lets pass, as flags. A date here knows no time zone, so there are no styles for one.
enum class DateStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1,
    AllowTrailingWhite = 2,
    AllowInnerWhite = 4,  ///< before each field and literal; a blank of the pattern may then be missing
    AllowWhiteSpaces = 7,
};
constexpr DateStyles operator|(DateStyles a, DateStyles b) {
    return DateStyles(unsigned(a) | unsigned(b));
}
constexpr bool HasStyle(DateStyles styles, DateStyles style) {
    return (unsigned(styles) & unsigned(style)) != 0;
}

/// "12/19/2026 1:05:09 PM"
inline constexpr std::string_view kGeneralDateFormat = "M/d/yyyy h:mm:ss tt";
/// "2026-12-19T13:05:09.0000000Z", which loses nothing of a UTC time.
inline constexpr std::string_view kRoundTripDateFormat = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

std::string FormatDate(DateTime date, std::string_view pattern);
/// Nothing unless the whole text follows the pattern and names a real date.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern,
                                  const DateCulture& culture = kUsCulture, DateStyles styles = DateStyles::None);

/// "[-][d.]hh:mm:ss[.fffffff]"
std::string FormatSpan(TimeSpan span);
std::optional<TimeSpan> ParseSpan(std::string_view text);

}  // namespace Platform
