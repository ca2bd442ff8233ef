/*
 * Scores the open errands by value per second and picks the highest, remembering for each place
 * when it was last chosen and until when it is shunned.
 */
#include "tools/playtest/bot/planner.h"

#include "tools/playtest/bot/chores.h"

namespace Playtest {
namespace {

// All in seconds.
constexpr float kStopTime = 2;      ///< What an errand is taken to cost apart from the walk.
constexpr float kNeglectTime = 90;  ///< A place that was left alone for so long counts double.
constexpr double kShunTime = 20;

}  // namespace

std::optional<Errand> Planner::Choose(const Vec3& position, float speed, std::int64_t saving) {
    std::erase_if(memories, [](const Memory& memory) { return !memory.Place; });
    std::optional<Errand> best;
    float bestRate = 0;
    for (Errand& errand : ListOpenErrands(saving)) {
        const float rate = Rate(errand, position, speed);
        // With a start at 0 and a strict comparison, a shunned errand is never picked, and of
        // equal rates the first listed wins.
        if (rate <= bestRate) continue;
        best = std::move(errand);
        bestRate = rate;
    }
    if (best) Recall(best->Place).ChosenTime = Time::Now();
    return best;
}

void Planner::Shun(const Errand& errand) {
    Recall(errand.Place).ShunnedUntil = Time::Now() + kShunTime;
}

Planner::Memory& Planner::Recall(Ref<Transform> place) {
    const auto found = std::ranges::find(memories, place, &Memory::Place);
    // A new place counts as chosen now, so its neglect starts from 0. The reference holds only
    // until the next Recall, which may grow the vector.
    return found != memories.end() ? *found : memories.emplace_back(Memory{place, Time::Now()});
}

float Planner::Rate(const Errand& errand, const Vec3& position, float speed) {
    const Memory& memory = Recall(errand.Place);
    if (Time::Now() < memory.ShunnedUntil) return 0;
    const float neglect = Clamp01(static_cast<float>(Time::Now() - memory.ChosenTime) / kNeglectTime);
    const float walkTime = floorPlan.Mesh().FindPath(position, errand.Destination()).Length() / speed;
    // Worth 40, left alone for 45 s and 6 m off at 3 m/s: 40 * 1.5 / (2 + 2) = 15.
    return errand.Value * (1 + neglect) / (kStopTime + walkTime);
}

}  // namespace Playtest
