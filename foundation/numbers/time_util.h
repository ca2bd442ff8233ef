#pragma once

#include <string>

#include "foundation/common.h"
#include "platform/base/date_time.h"

/// Dates read from authored text, and the countdowns that the interface shows.
namespace Tallowick::TimeUtil {

inline constexpr std::string_view DEFAULT_DATE_FORMAT = "yyyy/MM/dd/HH/mm";

/// The date that `dateTimeText` holds exactly in `dateFormat`; the earliest date, after an error line, otherwise.
DateTime ParseDateTime(std::string_view dateTimeText, std::string_view dateFormat = DEFAULT_DATE_FORMAT);
/// "mm:ss", with as many minutes as it takes, or the ended text once nothing is left.
std::string GetRemainTimeText_mmss(TimeSpan inTimeSpan);
/// "1d 5h", "5h 7m", or else as `GetRemainTimeText_mmss`.
std::string GetRemainTimeText(TimeSpan inTimeSpan);

}  // namespace Tallowick::TimeUtil
