#pragma once

#include "game/core/common.h"
#include "tools/playtest/bot/pace.h"
#include "tools/playtest/frame_costs.h"
#include "tools/playtest/remarks.h"
#include "tools/playtest/report.h"

namespace Tarnmoor {

class GameManager;
class NavMeshController;

}  // namespace Tarnmoor

namespace Playtest {

using namespace Tarnmoor;

/// Watches the running game between its frames, and keeps the figures for the report.
class Observer : public Referable {
public:
    explicit Observer(RemarkSink remark) : remark(std::move(remark)) {}

    /// To be called after every frame, which ended `now` seconds into the run.
    void Look(double now, std::chrono::nanoseconds frameCost);
    /// All that it knows, with the open map as it stands.
    Report Summarise() const;

private:
    /// A customer, car or employee, and the walk that it is on.
    struct Walk {
        Ref<NavMeshController> Walker;
        Vec3 Destination;
        double StartTime = 0;
    };

    void EnterMap(GameManager& hub);
    void WatchUnlocks(double now);
    void WatchFirstMeal(double now);
    void WatchStaffLevels();
    void FindNewWalkers(double now);
    void WatchWalks(double now);

    RemarkSink remark;
    Report report;
    FrameCosts frameCosts;
    Ref<GameManager> map;
    std::string mapName;  ///< Of the last map that was open, which outlives its scene.
    int unlockCount = 0;
    std::optional<double> lastUnlockTime;
    std::array<int, kStaffStats.size()> staffLevels{};  ///< Of the open map, as last seen.
    std::vector<Walk> walks;
    int objectCount = 0;  ///< Of the scene, when it was last searched for walkers.
};

}  // namespace Playtest
