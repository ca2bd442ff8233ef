#pragma once

#include "game/core/kinds.h"
#include "game/world/items/floating_item.h"

namespace Tarnmoor {

/// A pick-up that the hub places now and then: standing still on it offers its reward for a video.
class ItemBase : public FloatingItem {
public:
    static constexpr float kBuffTime = 180;  ///< Seconds that a boost lasts.

    void Describe(Fields& fields) override;
    /// Follows a change of language with its label at once.
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;
    /// Only the player stepping off makes the offer come again: a passing customer does not.
    void OnTriggerExit(Collider& other) override;

    /// Shows it as a pick-up of `type`, afresh even when it stood already.
    void Spawn(ItemType type);
    /// Grants the reward and takes the pick-up away. The offer calls it once it has been paid for.
    void ApplyItemActive(ItemType typeToUse);
    ItemType Type() const { return type; }
    int CurrentMoney() const { return currentMoney; }

private:
    int CalculateMoneyReward() const override;
    /// The label of a boost in the language chosen now. A money label is a number, and a gem has none.
    void ShowBoostLabel() const;

    ItemType type = ItemType::Money;
};

/// A one-time money reward for taking part in a bandwidth-sharing service. Nothing places it yet.
class ItemBandwidthShare : public FloatingItem {
public:
    static constexpr std::string_view FIRST_OPT_IN_REWARD_KEY = "bandwidth_share_first_opt_in_rewarded";
    static constexpr double REWARD_MULTIPLIER = 2.0;

    void OnTriggerExit(Collider&) override { playerEntered = false; }

    void Spawn();
    /// Pays once per install.
    void ApplyItemActive();
    /// Twice the dearest unlock so far, within the bounds.
    int CalculateMoneyReward() const override;
    /// The service asks for itself.
    void OpenPopup(bool /*isFirstOptInRewarded*/) {}
};

}  // namespace Tarnmoor
