#pragma once

#include <deque>

#include "game/core/kinds.h"
#include "game/world/tasks/task_data.h"

namespace Tarnmoor {

class GameManager;

}  // namespace Tarnmoor

namespace Playtest {

using namespace Tarnmoor;

/// The staff stats, which the staff list sells.
inline constexpr std::array kStaffStats{StatType::EmployeeServer, StatType::EmployeeCleaner, StatType::EmployeeLoader};

/// The work that a staff stat speeds up; none for the player's stats.
std::vector<TaskType> JobsOf(StatType stat);

/// How the open map has been going lately, as a player has a feel for it: what the café takes in, and how much of its
/// staff's work waits with nobody on it.
class Pace {
public:
    /// To be called before every frame.
    void Watch(const Ref<GameManager>& map);
    /// Money a minute, from the rises of the money over the last few minutes.
    double TakingsPerMinute() const;
    /// Game seconds since the map's last unlock, or since it was opened.
    double SinceUnlock() const;
    /// How many jobs of the stat's staff were waiting, on average over the last few minutes.
    double WaitingWork(StatType stat) const;

private:
    struct Rise {
        double Time = 0;
        std::int64_t Amount = 0;
    };
    struct Look {
        double Time = 0;
        std::array<int, kStaffStats.size()> Waiting{};
    };

    /// Counts the work that waits now.
    void LookAround(double now);

    Ref<GameManager> map;
    std::int64_t money = 0;
    int unlockCount = 0;
    double openedAt = 0, unlockedAt = 0;
    std::deque<Rise> rises;  ///< Within the window, oldest first.
    std::deque<Look> looks;  ///< The same.
};

}  // namespace Playtest
