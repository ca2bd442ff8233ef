#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

/// Dates and spans as text. In a date pattern, runs of these letters stand for numbers, padded to the run's length:
/// y year, M month, d day, H hour, h hour of 12, m minute, s second, f fraction; "tt" is AM or PM. All else is literal.
namespace Platform {

/// "12/19/2026 1:05:09 PM"
inline constexpr std::string_view kGeneralDateFormat = "M/d/yyyy h:mm:ss tt";
/// "2026-12-19T13:05:09.0000000Z", which loses nothing of a UTC time.
inline constexpr std::string_view kRoundTripDateFormat = "yyyy-MM-ddTHH:mm:ss.fffffffZ";

std::string FormatDate(DateTime date, std::string_view pattern);
/// Nothing unless the whole text follows the pattern and names a real date.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

/// "[-][d.]hh:mm:ss[.fffffff]"
std::string FormatSpan(TimeSpan span);
std::optional<TimeSpan> ParseSpan(std::string_view text);

}  // namespace Platform
