#pragma once

#include "game/world/interaction/station_contracts.h"
#include "game/world/stacks/base_stack.h"
#include "game/world/stacks/money_flight.h"

namespace Tarnmoor {

class HUDMax;

/// The cash a station has taken, waiting on the floor for the player. Each bill is worth 1, and counts when it has
/// flown into the player's pocket.
class MoneyPile : public Component, public IInteractableObject {
public:
    static constexpr int clampMaxMoney = 999;  ///< What comes on top of this is lost.

    Ref<BaseStack> Stack;
    Template<StackItem> MoneyTemplate;
    int MaxPile = 120;  ///< Bills shown; what comes on top is only counted.

    void Describe(Fields& fields) override;
    void OnStart() override;

    void AddMoney(int amount);
    /// Shown and hidden, without the bills that are on their way to the player.
    int Amount() const { return Stack->Count() + hiddenMoney; }
    /// Someone has paid here since the map opened.
    bool HasTakenMoney() const { return hasTakenMoney; }

    float InteractionDuration() const override { return 0; }
    float InteractorCooldown() const override { return 0; }
    bool CanInteract(InteractorController&) override { return Stack->Count() > 0; }
    void DoInteract(InteractorController& interactor) override;

private:
    /// Sends the bills off from the top down, a few at a time.
    Routine Collect(Ref<Transform> player, std::vector<Ref<StackItem>> bills);
    void FlyIn(Ref<StackItem> bill, const Vec3& burstPoint, Ref<Transform> player);
    static void Credit(StackItem& bill);

    float torsoHeightOffset = 1;  ///< Metres above the player's feet, where the bills fly to.
    int hiddenMoney = 0;
    bool hasTakenMoney = false;
    Ref<HUDMax> hudMax;
    ScatterAngles angles;
    MoneyFlights activeSequences;
};

}  // namespace Tarnmoor
