/*
 * Takes a price out of the player's money slice by slice until it is met. SettingUnlockable starts
 * a target and draws its bar; after that each DoInteract either moves one slice or, once the price
 * is met, buys the unlock. UpdatePayment stores the new total, redraws the bar and sets the wait
 * before the next slice. The bar's fill is shared state: DoInteract reads it back to size the
 * slice, so UpdatePayment must have run for the current target first.
 */
#include "game/core/progression/unlockable_buyer.h"

#include "game/core/managers/option_manager.h"
#include "game/core/managers/pool_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/world/interaction/interactor_controller.h"
#include "game/world/unlocks/unlockable.h"
#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UnlockableBuyer> kUnlockableBuyer;

constexpr int kCoinsForASlice = 4;
constexpr float kBurstTime = 0.2f, kFlightTime = 0.3f;

}  // namespace

void UnlockableBuyer::Describe(Fields& fields) {
    fields("MoneyTemplate", MoneyTemplate)("PayingInterval", PayingInterval)("PayingTime", PayingTime);
    fields("ProgressFill", ProgressFill)("UnlockableIcon", UnlockableIcon);
    fields("UnlockableName", UnlockableName)("PriceText", PriceText);
}

void UnlockableBuyer::OnCreate() {
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &UnlockableBuyer::ShowName);
}

void UnlockableBuyer::SettingUnlockable(Ref<Unlockable> target, int price, int paid) {
    unlockable = target;
    unlockPrice = price;
    paidAmount = paid;
    ShowName();
    // Paying nothing redraws the bar and the price and works out the interval again, which would
    // otherwise still be those of the previous target.
    UpdatePayment(0);
}

void UnlockableBuyer::ShowName(bool) const {
    // The language can change before a target is set, and then there is no name to show.
    if (unlockable) UnlockableName->SetText(unlockable->UnlockName());
}

void UnlockableBuyer::UpdatePayment(int amount) {
    paidAmount += amount;
    GameManager::Instance()->SetPaidAmount(paidAmount);
    // A price of 0 is caught here, ahead of the division below. A price that has just been met
    // exactly is not free: its bar stands at 1.
    const bool isFree = unlockPrice == 0 || paidAmount > unlockPrice;
    ProgressFill->SetFillAmount(isFree ? 0 : static_cast<float>(paidAmount) / static_cast<float>(unlockPrice));
    PriceText->SetText(isFree ? "FREE" : GameManager::GetFormattedMoney(unlockPrice - paidAmount));
    // An empty bar waits the whole PayingInterval and a full one half of it, so 0.03 s falls to
    // 0.015 s.
    effectivePayingInterval = PayingInterval * (1 - 0.5f * ProgressFill->FillAmount());
}

void UnlockableBuyer::DoInteract(InteractorController& interactor) {
    // CanInteract lets a paid-up zone fire even when the player has no money left, so this step is
    // still reached.
    if (paidAmount >= unlockPrice) return GameManager::Instance()->BuyUnlockable();

    // With the default settings a price of 1000 gives 0.03 * 1000 / 1 = 30, which grows to 60 at
    // half a bar and nears 90 at its end. The floor of 1 keeps a price of 10, whose first slice is
    // 0.3, from rounding to nothing.
    const float firstSlice = PayingInterval * static_cast<float>(unlockPrice) / PayingTime;
    const int wanted = std::max(RoundToInt(firstSlice * (1 + 2 * ProgressFill->FillAmount())), 1);
    // The slice is capped by what the player has and by what is still owed, so the total lands
    // exactly on the price. The comparison is in 64 bits because the money may not fit an int.
    const auto slice = static_cast<int>(std::min<std::int64_t>({wanted, playerMoney(), unlockPrice - paidAmount}));
    UpdatePayment(slice);
    GameManager::Instance()->AdjustMoney(-slice);
    PlayMoneyAnimation(interactor, slice);
}

void UnlockableBuyer::PlayMoneyAnimation(InteractorController& interactor, int moneyAmount) {
    const int count = std::min(moneyAmount, kCoinsForASlice);
    const Vec3 forward = interactor.GetTransform().Forward();
    const float facing = std::atan2(forward.z, forward.x);
    // The coins spread over the half circle in front of the payer, a quarter turn to either side.
    angles.Draw(count, facing - kPi / 2, facing + kPi / 2);

    const Vec3 hands = interactor.Position() + kUp;
    for (int i = 0; i < count && !activeSequences.IsFull(); ++i) {
        LaunchCoin(hands, angles.PointOnRing(i, hands, /*radius=*/0.3f, /*thickness=*/0.3f));
    }
}

std::int64_t UnlockableBuyer::playerMoney() {
    return GameManager::Instance()->PlayerMoney();
}

void UnlockableBuyer::LaunchCoin(const Vec3& from, const Vec3& burstPoint) {
    const Ref<StackItem> coin = PoolManager::Instance()->Spawn(MoneyTemplate, from);
    Transform& body = coin->GetTransform();
    // A flight ends at full size, so a coin that comes back from the pool has to be made small
    // again.
    body.SetLocalScale(Vec3(0.5f));
    const Vec3 tumble{0, 0, Random::Range(-360.0f, 360.0f)};
    // Each Join runs beside the Append before it: the coin bursts outward and tumbles for 0.2 s,
    // then arcs into the zone and grows for 0.3 s.
    const Sequence flight = Sequence(body)
                                .Append(Tweens::Move(body, burstPoint, kBurstTime).SetEase(Ease::Linear))
                                .Join(Tweens::Rotate(body, tumble, kBurstTime, RotateMode::FullAngle))
                                .Append(Tweens::Path(body, {burstPoint, Position() + kUp * 1.5f, Position()},
                                                     kFlightTime, PathType::CatmullRom)
                                            .SetEase(Ease::Linear))
                                .Join(Tweens::Scale(body, Vec3(1), kFlightTime).SetEase(Ease::OutQuad));
    activeSequences.Launch(flight.OnComplete(this, [coin] { MoneyFlights::Land(*coin); }));
}

}  // namespace Tarnmoor
