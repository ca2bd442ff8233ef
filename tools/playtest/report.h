#pragma once

#include "platform/base/json.h"
#include "platform/render/renderer.h"

namespace Playtest {

using namespace Platform;

/// How a run went.
struct Report {
    // Where the game stands at the end; all empty when no map is open.
    std::string Map;
    int Unlocked = 0;
    int Unlockables = 0;
    std::int64_t Money = 0;
    int PassLevel = 0;

    // What happened in this run.
    double GameSeconds = 0;
    std::optional<double> FirstMealSeconds;  ///< When a guest first left a table, which pays for the meal.
    int OrdersServed = 0;
    int StaffLevelsBought = 0;            ///< Of servers, cleaners and loaders, on every map played.
    int Errors = 0;                       ///< Error and exception entries in the log.
    double LongestUnlockWaitSeconds = 0;  ///< Between two unlocks.
    double LongestWalkSeconds = 0;        ///< Of a customer, car or employee, towards one destination.
    int MedianFrameMicroseconds = 0;      ///< Of the frames in a map, without drawing and without the bot.
    int SlowFrameMicroseconds = 0;        ///< What 99 in 100 of them stayed within.
    std::optional<FrameStats> LastFrame;  ///< When it was drawn.
    double PeakMegabytes = 0;             ///< The most memory that this process has held resident.

    bool IsSuccess = true;  ///< It did all that it was asked to. Told by the exit code, not in the JSON.

    Json ToJson() const;
};

/// The most memory that this process has held resident since it started (not since it was forked, as the peak that
/// `wait4` tells its parent would be), in MiB; 0 where the system does not say.
double PeakResidentMegabytes();

}  // namespace Playtest
