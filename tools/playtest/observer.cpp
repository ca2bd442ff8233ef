/*
 * Turns the state of the running game into report figures by comparing it, after each frame, with
 * what was seen before. Look first settles which map is open and then hands the frame to the
 * watchers, which read `map` and so rely on that order. Unlocks, staff levels and walks keep
 * last-seen values, so that only changes count. Summarise works on a copy of the report and adds
 * the map's present totals and the frame percentiles.
 */
#include "tools/playtest/observer.h"

#include "game/core/progression/game_manager.h"
#include "game/world/actors/nav_mesh_controller.h"
#include "game/world/stations/table_seat.h"
#include "game/world/store_manager.h"
#include "game/world/unlocks/unlockable.h"

namespace Playtest {
namespace {

std::string_view StaffName(StatType stat) {
    switch (stat) {
        case StatType::EmployeeServer: return "servers";
        case StatType::EmployeeCleaner: return "cleaners";
        default: return "loaders";
    }
}

}  // namespace

void Observer::Look(double now, std::chrono::nanoseconds frameCost) {
    report.GameSeconds = now;
    const Ref<GameManager> hub = GameManager::Instance();
    // Without an open map the clock still moves on, but the frame's cost stays out of the
    // percentiles.
    if (!hub) return;
    if (hub != map) EnterMap(*hub);
    frameCosts.Add(frameCost);
    WatchUnlocks(now);
    WatchFirstMeal(now);
    WatchStaffLevels();
    FindNewWalkers(now);
    WatchWalks(now);
}

Report Observer::Summarise() const {
    Report summary = report;
    summary.MedianFrameMicroseconds = frameCosts.Percentile(50);
    summary.SlowFrameMicroseconds = frameCosts.Percentile(99);
    if (!map) return summary;
    summary.Map = map->MapID();
    summary.Unlocked = map->UnlockCount();
    summary.Unlockables = static_cast<int>(map->GetUnlockableItems().size());
    summary.Money = map->PlayerMoney();
    summary.PassLevel = map->PassLevel();
    return summary;
}

void Observer::EnterMap(GameManager& hub) {
    if (!mapName.empty() && mapName != hub.MapID())
        remark(fmt::format("Travelled from {} to {}", mapName, hub.MapID()));
    map = hub;
    mapName = hub.MapID();
    // What the map already has on entry becomes the baseline, so that restored unlocks and levels
    // are not reported as new.
    unlockCount = hub.UnlockCount();
    for (std::size_t i = 0; i < kStaffStats.size(); ++i) staffLevels[i] = hub.GetStatLevel(kStaffStats[i]);
    // Zero forces a search for walkers in the new scene, even if it holds as many objects as the
    // old one.
    objectCount = 0;
    StoreManager::Instance()->OnOrderServed.Subscribe(this, [this] { ++report.OrdersServed; });
}

void Observer::WatchUnlocks(double now) {
    for (; unlockCount < map->UnlockCount(); ++unlockCount) {
        // The first unlock has nothing to wait from and counts as 0 s; unlocks at 30 s and then 75
        // s give 45 s. A second unlock in the same frame also gets 0 s.
        const double wait = now - lastUnlockTime.value_or(now);
        lastUnlockTime = now;
        report.LongestUnlockWaitSeconds = std::max(report.LongestUnlockWaitSeconds, wait);
        // The count before the unlock is the index of the new item, which relies on items being
        // unlocked in list order.
        const UnlockableItem& item = map->GetUnlockableItems()[unlockCount];
        remark(fmt::format("Unlock {}, {}, for {} after a wait of {:.0f} s; {} orders so far", unlockCount + 1,
                           item.unlockable->Name(), item.price, wait, report.OrdersServed));
    }
}

void Observer::WatchFirstMeal(double now) {
    const Ref<StoreManager> store = StoreManager::Instance();
    if (report.FirstMealSeconds || !store) return;
    // A guest who leaves pays, and leaves the trash until somebody takes it.
    const std::vector<Ref<TableSeat>>& seats = store->TableSeatList;
    if (std::ranges::any_of(seats, [](const Ref<TableSeat>& seat) { return seat && seat->DirtySeat->IsDirty; }))
        report.FirstMealSeconds = now;
}

void Observer::WatchStaffLevels() {
    for (std::size_t i = 0; i < kStaffStats.size(); ++i) {
        // A rise from 1 to 3 between two looks makes two purchases and two remarks; a level that
        // falls changes nothing.
        for (const int level = map->GetStatLevel(kStaffStats[i]); staffLevels[i] < level;) {
            ++staffLevels[i];
            ++report.StaffLevelsBought;
            remark(fmt::format("Staff level {} for the {}; {} orders so far", staffLevels[i], StaffName(kStaffStats[i]),
                               report.OrdersServed));
        }
    }
}

void Observer::FindNewWalkers(double now) {
    // Walkers are pooled or wait for their unlock, so there are new ones only when the scene has grown.
    if (std::exchange(objectCount, CurrentScene().ObjectCount()) == CurrentScene().ObjectCount()) return;
    // The search returns known walkers too; skipping those keeps one Walk, with its running clock,
    // for each.
    for (const Ref<NavMeshController>& walker : CurrentScene().FindAll<NavMeshController>(Search::All)) {
        if (std::ranges::count(walks, walker, &Walk::Walker) == 0)
            walks.push_back({walker, walker->Destination(), now});
    }
}

void Observer::WatchWalks(double now) {
    std::erase_if(walks, [](const Walk& walk) { return !walk.Walker; });
    for (Walk& walk : walks) {
        const NavMeshController& walker = *walk.Walker;
        // The clock restarts while a walker stands still or has arrived, and when its destination
        // changes. One sent off at 10 s and still walking there at 14.5 s counts 4.5 s.
        if (!walker.IsRunning() || walker.HasArrived() || walker.Destination() != walk.Destination) {
            walk.Destination = walker.Destination();
            walk.StartTime = now;
        }
        report.LongestWalkSeconds = std::max(report.LongestWalkSeconds, now - walk.StartTime);
    }
}

}  // namespace Playtest
