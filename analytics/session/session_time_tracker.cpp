/*
 * Holds one optional TimeTracker per engine behind a static interface. Initialize loads or makes
 * the record, moves it on to the present day and session, and hands it to the tracker, which owns
 * it from then on. The getters read the tracker's live record, and still answer after Quit because
 * the tracker is stopped but not removed.
 */
#include "analytics/session/session_time_tracker.h"

#include "analytics/record_files.h"
#include "analytics/session/time_tracker.h"

namespace Tallowick::Analytics::Session {
namespace {

std::optional<TimeTracker>& Tracker() {
    struct State {
        std::optional<TimeTracker> _timeTracker;
    };
    return Engine::Local<State>()._timeTracker;
}

const SessionData& Data() {
    if (!Tracker()) throw Error("SessionTimeTracker instance has not been initialized.");
    return Tracker()->Data();
}

SessionData NewRecord() {
    std::string id = NewIdentifier("session");
    // The places count the hyphens already inserted, so they must ascend: the groups are 8, 4, 4
    // and 4 characters long, then the rest.
    for (const std::size_t place : {8, 13, 18, 23}) id.insert(place, 1, '-');
    return {.SessionId = std::move(id), .LastSessionEndTime = Time::UtcNow()};
}

}  // namespace

void SessionTimeTracker::Initialize() {
    if (Tracker()) return;
    SessionData data = SessionFileManager::LoadSessionData(SessionFileManager::FilePath()).value_or(NewRecord());
    const DateTime now = Time::UtcNow();
    // The exchange stores today and compares the day that was there. A count of 5 from yesterday
    // becomes 0 here and 1 below, while 5 from today becomes 6.
    if (std::exchange(data.CurrentDate, now.Date()) != now.Date()) {
        data.TodayPlayTime = {};
        data.SessionCount = 0;
    }
    data.SessionStartTime = now;
    data.ElapsedTime = {};
    ++data.SessionCount;
    // Built in place, since the tracker gives its own address to the frame event and to its
    // thread.
    Tracker().emplace(std::move(data));
}

void SessionTimeTracker::Pause() {
    if (Tracker()) Tracker()->SetPaused(true);
}

void SessionTimeTracker::Resume() {
    if (Tracker()) Tracker()->SetPaused(false);
}

void SessionTimeTracker::Quit() {
    if (Tracker()) Tracker()->Stop();
}

int SessionTimeTracker::GetSessionCount() {
    return Data().SessionCount;
}
double SessionTimeTracker::GetTotalPlayTimeSeconds() {
    return TotalSeconds(Data().TotalPlayTime);
}
double SessionTimeTracker::GetUserTotalPlayTimeSeconds() {
    return TotalSeconds(Data().UserTotalPlayTime);
}
double SessionTimeTracker::GetTodayPlayTimeSeconds() {
    return TotalSeconds(Data().TodayPlayTime);
}
double SessionTimeTracker::GetElapsedTimeSeconds() {
    return TotalSeconds(Data().ElapsedTime);
}
DateTime SessionTimeTracker::GetSessionStartTimeDateTime() {
    return Data().SessionStartTime;
}

}  // namespace Tallowick::Analytics::Session
