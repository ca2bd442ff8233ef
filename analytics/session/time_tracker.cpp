/*
 * Counts real seconds in the frame's input phase and passes copies of the record to a writer
 * thread. TrackSessionTime works out how many seconds are due, Tick books them one by one, and
 * Publish copies the result under the mutex for KeepSaved to write. The main thread changes
 * _sessionData without a lock, so the writer must read published instead.
 */
#include "analytics/session/time_tracker.h"

namespace Tallowick::Analytics::Session {

using namespace std::chrono_literals;

TimeTracker::TimeTracker(SessionData record) : _sessionData(std::move(record)) {
    Engine::Current().On(Phase::Input).Subscribe(this, &TimeTracker::TrackSessionTime);
    TrackSessionTime();
}

void TimeTracker::Stop() {
    if (!std::exchange(_isRunning, false)) return;
    Engine::Current().On(Phase::Input).UnsubscribeAll(this);
    _sessionData.LastSessionEndTime = Time::UtcNow();
    // Must precede the stop request: a writer that is asked to stop and finds nothing unsaved
    // leaves, and the end time would not be written.
    Publish();
    writer.request_stop();
    writer.join();
}

void TimeTracker::TrackSessionTime() {
    constexpr double kRoundingSlack = 1e-6;  // Sixty sixtieths fall a little short of a second.
    const double late = Time::Real() + kRoundingSlack - nextTickTime;
    if (late < 0) return;
    const int due = static_cast<int>(late) + 1;
    // With a tick due at 10.0 and the clock at 12.3, 3 seconds are due and the next tick falls at
    // 13.0. Moving on before the pause check keeps paused time from being counted on resuming.
    nextTickTime += due;
    if (_isPaused) return;
    // Nobody was playing while the machine slept.
    const int played = std::chrono::seconds(due) > SessionTimeoutMinutes ? 1 : due;
    for (int i = 0; i < played; ++i) Tick();
    Publish();
}

void TimeTracker::Tick() {
    const DateTime now = Time::UtcNow();
    // A pause stops the ticks and so widens this gap: after more than five minutes the next tick
    // opens a new session. The absolute value also catches a clock that was set back.
    if (std::chrono::abs(now - std::exchange(_lastCheckedTime, now)) > SessionTimeoutMinutes) {
        _sessionData.SessionStartTime = now;
        _sessionData.ElapsedTime = {};
        ++_sessionData.SessionCount;
    }
    if (std::exchange(_sessionData.CurrentDate, now.Date()) != now.Date()) _sessionData.TodayPlayTime = {};
    for (TimeSpan* span : {&_sessionData.ElapsedTime, &_sessionData.TodayPlayTime, &_sessionData.TotalPlayTime,
                           &_sessionData.UserTotalPlayTime})
        *span += 1s;
}

void TimeTracker::Publish() {
    const std::scoped_lock lock(mutex);
    published = _sessionData;
    if (!std::exchange(isUnsaved, true)) changed.notify_one();
}

void TimeTracker::KeepSaved(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop the wait still succeeds for a record that is not yet written.
    while (changed.wait(lock, stop, [this] { return isUnsaved; })) {
        const SessionData newest = published;
        // Cleared before the lock is let go, so that a record published during the write sets it
        // again and is written in the next round.
        isUnsaved = false;
        lock.unlock();
        SessionFileManager::SaveSessionData(file, newest);
        lock.lock();
        changed.wait_for(lock, stop, 1s, [] { return false; });
    }
}

}  // namespace Tallowick::Analytics::Session
