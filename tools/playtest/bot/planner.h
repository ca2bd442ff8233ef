#pragma once

#include "tools/playtest/bot/errand.h"
#include "tools/playtest/bot/floor_plan.h"

namespace Playtest {

/// Picks the next errand: the one that gives the most for the walk that it takes.
/// A place gains weight while it is left alone, so that the far corners of a café are played too.
class Planner {
public:
    explicit Planner(FloorPlan& floorPlan) : floorPlan(floorPlan) {}

    /// For a player at `position` who walks `speed` metres a second, and keeps `saving` back from the next unlock.
    /// Nothing when there is nothing to do.
    std::optional<Errand> Choose(const Vec3& position, float speed, std::int64_t saving = 0);
    /// Keeps away for a while from the place of an errand that has failed.
    void Shun(const Errand& errand);
    /// What it remembers of the places of a map that has closed.
    void Forget() { memories.clear(); }

private:
    /// What it remembers of a place, in game seconds.
    struct Memory {
        Ref<Transform> Place;
        double ChosenTime = 0;
        double ShunnedUntil = 0;
    };

    Memory& Recall(Ref<Transform> place);
    /// 0 for an errand that is not to be run now.
    float Rate(const Errand& errand, const Vec3& position, float speed);

    FloorPlan& floorPlan;
    std::vector<Memory> memories;
};

}  // namespace Playtest
