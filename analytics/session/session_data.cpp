/*
 * Turns the session record into JSON and back, for one file in the engine's data folder. A failure
 * that ReadRecord or WriteRecord returns is logged and not passed on, so a caller learns of a
 * failed load just by getting no record. Field names are spelled out once for each direction: a
 * field added to one must be added to the other, or its value is lost between runs.
 */
#include "analytics/session/session_data.h"

#include "analytics/record_files.h"
#include "platform/base/date_format.h"

namespace Tallowick::Analytics::Session {

Path SessionFileManager::FilePath() {
    return Engine::Current().DataFolder() / "session_data.json";
}

std::optional<SessionData> SessionFileManager::LoadSessionData(const Path& file) {
    std::optional<SessionData> data;
    const auto failure = ReadRecord(file, [&](const Json& record) {
        // A text that does not parse counts as a zero span, or below as a default DateTime, so one
        // bad field does not cost the rest of the record.
        const auto span = [&](std::string_view name) { return ParseSpan(TextIn(record, name)).value_or(TimeSpan(0)); };
        const auto date = [&](std::string_view name, std::string_view format) {
            return ParseDate(TextIn(record, name), format).value_or(DateTime());
        };
        const Json* count = record.Find("sessionCount");
        // The values are matched to SessionData by position. The three play times are neighbours
        // of one type, so swapping two of them would still compile.
        data = SessionData{date("sessionStartTime", kRoundTripDateFormat),
                           span("elapsedTime"),
                           count ? FromJson<int>(*count) : 0,
                           TextIn(record, "sessionId"),
                           span("todayPlayTime"),
                           span("totalPlayTime"),
                           span("userTotalPlayTime"),
                           date("currentDate", kDayFormat),
                           date("lastSessionEndTime", kRoundTripDateFormat)};
    });
    if (failure) Log::Info("Failed to load session data: {}", *failure);
    return data;
}

void SessionFileManager::SaveSessionData(const Path& file, const SessionData& data) {
    const Json::Object record{{"sessionStartTime", FormatDate(data.SessionStartTime, kRoundTripDateFormat)},
                              {"elapsedTime", FormatSpan(data.ElapsedTime)},
                              {"sessionCount", data.SessionCount},
                              {"sessionId", data.SessionId},
                              {"todayPlayTime", FormatSpan(data.TodayPlayTime)},
                              {"totalPlayTime", FormatSpan(data.TotalPlayTime)},
                              {"userTotalPlayTime", FormatSpan(data.UserTotalPlayTime)},
                              {"currentDate", FormatDate(data.CurrentDate, kDayFormat)},
                              {"lastSessionEndTime", FormatDate(data.LastSessionEndTime, kRoundTripDateFormat)}};
    if (const auto failure = WriteRecord(file, record)) Log::Info("Failed to save session data: {}", *failure);
}

}  // namespace Tallowick::Analytics::Session
