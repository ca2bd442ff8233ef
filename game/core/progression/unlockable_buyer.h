#pragma once

#include "game/world/interaction/station_contracts.h"
#include "game/world/stacks/money_flight.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

class Unlockable;

/// The pay-in zone, which the hub puts at the next unlock. It draws the price from the player in slices that grow and
/// come faster as its bar fills; the firing after the last slice completes the unlock.
class UnlockableBuyer : public Component, public IInteractableObject {
public:
    Template<StackItem> MoneyTemplate;
    float PayingInterval = 0.03f;  ///< Seconds between the first slices.
    float PayingTime = 1;          ///< Seconds that the whole price would take at the first slice's rate.
    Ref<UI::Image> ProgressFill;
    Ref<UI::Image> UnlockableIcon;
    Ref<UI::Text> UnlockableName;
    Ref<UI::Text> PriceText;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void SettingUnlockable(Ref<Unlockable> target, int price, int paid);
    void UpdatePayment(int amount);
    /// A few coins fly from the payer into the zone. They are only the picture of a payment.
    void PlayMoneyAnimation(InteractorController& interactor, int moneyAmount);

    float InteractionDuration() const override { return effectivePayingInterval; }
    float InteractorCooldown() const override { return 0; }
    bool CanInteract(InteractorController&) override { return paidAmount >= unlockPrice || playerMoney() > 0; }
    void DoInteract(InteractorController& interactor) override;

private:
    static std::int64_t playerMoney();
    /// The unlock's name in the language chosen now.
    void ShowName(bool = true) const;
    void LaunchCoin(const Vec3& from, const Vec3& burstPoint);

    Ref<Unlockable> unlockable;  ///< The one being paid for.
    float effectivePayingInterval = 0.5f;
    int unlockPrice = 0;
    int paidAmount = 0;
    ScatterAngles angles;
    MoneyFlights activeSequences;
};

}  // namespace Tarnmoor
