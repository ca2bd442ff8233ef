#pragma once

#include <condition_variable>
#include <thread>

#include "analytics/session/session_data.h"

namespace Tallowick::Analytics::Session {

/// Adds each second of the engine's real time to the record, and keeps the file up to date from a thread of its own.
///
/// Counting is part of the frame, so a run on a clock stepped by hand is reproducible. The thread writes the newest
/// record at most once a second of wall time, however fast that clock goes, and no frame waits for the disk.
class TimeTracker : public Referable {
public:
    /// A longer gap between two counted seconds begins a new session.
    static constexpr std::chrono::minutes SessionTimeoutMinutes{5};

    static bool ShouldStartNewSession(const SessionData& record, DateTime now) {
        return now - record.LastSessionEndTime > SessionTimeoutMinutes;
    }

    /// Counts the first second at once.
    explicit TimeTracker(SessionData record);

    const SessionData& Data() const { return _sessionData; }
    void SetPaused(bool paused) { _isPaused = paused; }
    /// Stamps the session's end, and returns when the file holds it. Nothing is counted afterwards.
    void Stop();

private:
    /// Counts the seconds that have passed since the last frame.
    void TrackSessionTime();
    void Tick();
    void Publish();
    void KeepSaved(const std::stop_token& stop);

    const Path file = SessionFileManager::FilePath();
    SessionData _sessionData;
    DateTime _lastCheckedTime = Time::UtcNow();  ///< Of the last second counted.
    double nextTickTime = Time::Real();          ///< Real seconds.
    bool _isPaused = false;
    bool _isRunning = true;  ///< Until `Stop`.

    std::mutex mutex;  ///< Guards `published` and `isUnsaved`.
    std::condition_variable_any changed;
    SessionData published;
    bool isUnsaved = false;
    std::jthread writer{std::bind_front(&TimeTracker::KeepSaved, this)};
};

}  // namespace Tallowick::Analytics::Session
