/*
 * Spreads a burst of money over random points and keeps count of the bills in flight. Draw fills
 * the angle tables that PointOnRing reads, so it has to run first, with a count above each index
 * asked for. The rest follows a bill from take-off to its return to the pool.
 */
#include "game/world/stacks/money_flight.h"

#include "game/core/managers/pool_manager.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/progression/game_manager.h"

namespace Tarnmoor {

void ScatterAngles::Draw(int count, float fromTheta, float toTheta) {
    for (auto* table : {&precomputedCosTheta, &precomputedSinTheta, &precomputedCosPhi, &precomputedSinPhi}) {
        if (std::ssize(*table) < count) table->resize(count);
    }
    for (int i = 0; i < count; ++i) {
        const float theta = Random::Range(fromTheta, toTheta);
        const float phi = Random::Range(0.0f, 2 * kPi);
        precomputedCosTheta[i] = std::cos(theta);
        precomputedSinTheta[i] = std::sin(theta);
        precomputedCosPhi[i] = std::cos(phi);
        precomputedSinPhi[i] = std::sin(phi);
    }
}

Vec3 ScatterAngles::PointOnRing(int index, const Vec3& center, float radius, float thickness) const {
    constexpr float kLowest = 0.1f;
    // With radius 1 and thickness 0.2 the reach lies between 0.8 and 1.2.
    const float reach = radius + thickness * precomputedCosPhi[index];
    return {center.x + reach * precomputedCosTheta[index],
            std::max(center.y + thickness * precomputedSinPhi[index], kLowest),
            center.z + reach * precomputedSinTheta[index]};
}

bool MoneyFlights::IsFull() {
    // Ended flights are dropped only here, so ask this before Launch, which adds without checking
    // the limit.
    std::erase_if(flights, std::not_fn(&Tween::IsRunning));
    return std::ssize(flights) >= kMost;
}

void MoneyFlights::Launch(Tween flight) {
    flights.push_back(flight);
    SoundManager::Instance()->PlaySoundEffect(IngameEffectSoundType::MoneyPile);
    GameManager::Instance()->VibrateSoft();
}

void MoneyFlights::Land(StackItem& bill) {
    // A flight may have shrunk the bill, and the pool would hand it out again at that scale.
    bill.GetTransform().SetLocalScale(Vec3(1));
    PoolManager::Instance()->Despawn(bill);
}

}  // namespace Tarnmoor
