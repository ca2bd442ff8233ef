#include "analytics/session/time_tracker.h"

namespace Tallowick::Analytics::Session {

using namespace std::chrono_literals;

TimeTracker::TimeTracker(SessionData record) : data(std::move(record)) {
    Engine::Current().On(Phase::Input).Subscribe(this, &TimeTracker::Update);
    Update();
}

void TimeTracker::Stop() {
    if (!writer.joinable()) return;
    Engine::Current().On(Phase::Input).UnsubscribeAll(this);
    data.LastSessionEndTime = Time::UtcNow();
    Publish();
    writer.request_stop();
    writer.join();
}

void TimeTracker::Update() {
    constexpr double kRoundingSlack = 1e-6;  // Sixty sixtieths fall a little short of a second.
    const double late = Time::Real() + kRoundingSlack - nextTickTime;
    if (late < 0) return;
    const int due = static_cast<int>(late) + 1;
    nextTickTime += due;
    if (isPaused) return;
    // Nobody was playing while the machine slept.
    const int played = std::chrono::seconds(due) > kSessionTimeout ? 1 : due;
    for (int i = 0; i < played; ++i) Tick();
    Publish();
}

void TimeTracker::Tick() {
    const DateTime now = Time::UtcNow();
    if (std::chrono::abs(now - std::exchange(lastCheckedTime, now)) > kSessionTimeout) {
        data.SessionStartTime = now;
        data.ElapsedTime = {};
        ++data.SessionCount;
    }
    if (std::exchange(data.CurrentDate, now.Date()) != now.Date()) data.TodayPlayTime = {};
    for (TimeSpan* span : {&data.ElapsedTime, &data.TodayPlayTime, &data.TotalPlayTime, &data.UserTotalPlayTime})
        *span += 1s;
}

void TimeTracker::Publish() {
    const std::scoped_lock lock(mutex);
    published = data;
    if (!std::exchange(isUnsaved, true)) changed.notify_one();
}

void TimeTracker::KeepSaved(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // After a stop the wait still succeeds for a record that is not yet written.
    while (changed.wait(lock, stop, [this] { return isUnsaved; })) {
        const SessionData newest = published;
        isUnsaved = false;
        lock.unlock();
        SessionFileManager::SaveSessionData(file, newest);
        lock.lock();
        changed.wait_for(lock, stop, 1s, [] { return false; });
    }
}

}  // namespace Tallowick::Analytics::Session
