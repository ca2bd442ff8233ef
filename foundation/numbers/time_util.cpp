/*
 * Reads dates from text and words the time left on a countdown. The longer countdown form falls
 * back on the minutes and seconds form, which alone decides when the ended text appears.
 */
#include "foundation/numbers/time_util.h"

#include "foundation/log_printers.h"
#include "foundation/upward_calls.h"
#include "platform/base/date_format.h"

namespace Tallowick::TimeUtil {
namespace {

/// The language sheet's word, or the English one when the sheet has none.
std::string GetEndedText() {
    // A key that comes back unchanged is taken as having no entry.
    const std::string text = LocaleText("ENDED");
    return text == "ENDED" ? "Ended" : text;
}

}  // namespace

DateTime ParseDateTime(std::string_view dateTimeText, std::string_view dateFormat) {
    if (const std::optional<DateTime> date = ParseDate(dateTimeText, dateFormat)) return *date;
    const LogClassPrinter printer("TimeUtil", "#FF0000");
    printer.Error("ParseDateTime", fmt::format("{}를 파싱할 수 없습니다.", dateTimeText));
    return DateTime();
}

std::string GetRemainTimeText_mmss(TimeSpan inTimeSpan) {
    if (inTimeSpan <= TimeSpan::zero()) return GetEndedText();
    // Cuts off fractions, so the last half second reads "00:00" and not yet the ended text.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(inTimeSpan).count();
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string GetRemainTimeText(TimeSpan inTimeSpan) {
    using namespace std::chrono;
    const std::int64_t days = duration_cast<std::chrono::days>(inTimeSpan).count();
    // What is left beyond whole days: 29 hours become "1d 5h".
    const std::int64_t hours = duration_cast<std::chrono::hours>(inTimeSpan).count() % 24;
    if (days > 0) return fmt::format("{}d {}h", days, hours);
    if (hours > 0) return fmt::format("{}h {}m", hours, duration_cast<minutes>(inTimeSpan).count() % 60);
    // Reached below one hour, and also for negative spans, whose days and hours are never above
    // zero.
    return GetRemainTimeText_mmss(inTimeSpan);
}

}  // namespace Tallowick::TimeUtil
