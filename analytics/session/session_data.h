#pragma once

#include "foundation/common.h"

namespace Tallowick::Analytics::Session {

/// How long and how often the game is played on this device. All times are UTC.
struct SessionData {
    DateTime SessionStartTime;
    TimeSpan ElapsedTime{0};  ///< Of the current session.
    int SessionCount = 0;     ///< Of the day.
    std::string SessionId;    ///< Made with the record, and never renewed.
    TimeSpan TodayPlayTime{0};
    TimeSpan TotalPlayTime{0};
    TimeSpan UserTotalPlayTime{0};
    DateTime CurrentDate;  ///< The day that the day's figures belong to.
    DateTime LastSessionEndTime;
};

/// The record's file, "session_data.json".
namespace SessionFileManager {

Path FilePath();
/// Nothing when there is no file, or one that had to be set aside.
std::optional<SessionData> LoadSessionData(const Path& file);
/// Any thread.
void SaveSessionData(const Path& file, const SessionData& data);

}  // namespace SessionFileManager

}  // namespace Tallowick::Analytics::Session
