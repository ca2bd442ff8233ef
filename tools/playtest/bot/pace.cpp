/*
 * Measures how a map is doing over a sliding window: what it earns, how long ago the last unlock
 * was and how much staff work lies waiting. `Watch` adds to the records and drops old ones, while
 * the queries only read them, so it has to be called regularly for their answers to stay current.
 */
#include "tools/playtest/bot/pace.h"

#include <numeric>

#include "game/core/progression/game_manager.h"
#include "tools/playtest/bot/cafe.h"

namespace Playtest {
namespace {

constexpr double kWindow = 180;      ///< Seconds that the pace is read from.
constexpr double kLookInterval = 5;  ///< Seconds between two counts of the waiting work.

// Relies on entries being added in order of time, as it stops at the first that is recent enough.
template <class Entry>
void Forget(std::deque<Entry>& entries, double now) {
    while (!entries.empty() && entries.front().Time < now - kWindow) entries.pop_front();
}

}  // namespace

std::vector<TaskType> JobsOf(StatType stat) {
    switch (stat) {
        case StatType::EmployeeServer: return {TaskType::SERVE, TaskType::COOK};
        case StatType::EmployeeCleaner: return {TaskType::CLEAN};
        case StatType::EmployeeLoader: return {TaskType::DELIVER};
        case StatType::MoveSpeed:
        case StatType::Capacity: break;
    }
    return {};
}

void Pace::Watch(const Ref<GameManager>& hub) {
    const double now = Time::Now();
    if (map != hub) {
        map = hub;
        // The money already there is the starting point, so that it is not taken for takings of
        // this map.
        money = hub->PlayerMoney();
        unlockCount = hub->UnlockCount();
        openedAt = unlockedAt = now;
        rises.clear();
        looks.clear();
    }
    // Only the net rise between two calls counts: earning 30 and paying 50 in between leaves no
    // trace.
    if (const std::int64_t rise = hub->PlayerMoney() - money; rise > 0) rises.push_back({now, rise});
    money = hub->PlayerMoney();
    if (std::exchange(unlockCount, hub->UnlockCount()) != unlockCount) unlockedAt = now;
    if (looks.empty() || now >= looks.back().Time + kLookInterval) LookAround(now);
    Forget(rises, now);
    Forget(looks, now);
}

void Pace::LookAround(double now) {
    const Cafe cafe;
    Look look{now};
    for (std::size_t i = 0; i < kStaffStats.size(); ++i) {
        // `COOK` adds nothing to the servers' sum, as `Cafe::WaitingWork` has no count for it.
        for (const TaskType job : JobsOf(kStaffStats[i])) look.Waiting[i] += cafe.WaitingWork(job);
    }
    looks.push_back(look);
}

// Earning 120 in a map open for 30 seconds gives 120 a minute and not 240; 600 within the full
// window gives 200.
double Pace::TakingsPerMinute() const {
    // A map opened a moment ago has not shown its pace yet, so the first minute counts whole.
    const double seconds = std::clamp(Time::Now() - openedAt, 60.0, kWindow);
    const std::int64_t sum = std::accumulate(rises.begin(), rises.end(), std::int64_t{0},
                                             [](auto sum, const Rise& rise) { return sum + rise.Amount; });
    return static_cast<double>(sum) * 60 / seconds;
}

double Pace::SinceUnlock() const {
    return Time::Now() - unlockedAt;
}

// The average over the looks in the window: 2, 0 and 1 waiting give 1. It is 0 before the first
// look, and for a stat that is not in `kStaffStats`.
double Pace::WaitingWork(StatType stat) const {
    const auto kind = std::ranges::find(kStaffStats, stat);
    if (kind == kStaffStats.end() || looks.empty()) return 0;
    const auto i = static_cast<std::size_t>(kind - kStaffStats.begin());
    const int sum = std::accumulate(looks.begin(), looks.end(), 0,
                                    [&](int sum, const Look& look) { return sum + look.Waiting[i]; });
    return static_cast<double>(sum) / static_cast<double>(looks.size());
}

}  // namespace Playtest
