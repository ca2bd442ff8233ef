/*
 * Turns payments into bills on the floor and, when the player comes, into the player's money.
 * AddMoney splits a sum into visible bills and a hidden count. DoInteract empties both at once:
 * the hidden part is paid immediately, while the bills go to Collect, which launches them in
 * groups, and Credit pays for each as its flight ends. New money can pile up while old bills are
 * still flying.
 */
#include "game/world/stations/money_pile.h"

#include "game/core/managers/pool_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/world/interaction/interactor_controller.h"
#include "platform/animation/tweens.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<MoneyPile> kMoneyPile;

constexpr int kBillsAtOnce = 4;
constexpr float kLayerTolerance = 0.03f;  ///< Metres within which two bills count as lying side by side.
constexpr float kPauseBetweenGroups = 0.03f;
constexpr float kBurstTime = 0.4f, kHoverTime = 0.05f, kPullTime = 0.3f;

}  // namespace

void MoneyPile::Describe(Fields& fields) {
    fields("Stack", Stack)("MoneyTemplate", MoneyTemplate)("MaxPile", MaxPile)("torsoHeightOffset", torsoHeightOffset);
}

void MoneyPile::OnStart() {
    hudMax = UIManager::Instance()->GetHidden<HUDMax>(GetTransform());
    hudMax->SetOffset(kUp);
}

void MoneyPile::AddMoney(int amount) {
    // Near the limit only the rest fits: at 995, a payment of 10 adds 4. A negative amount counts
    // as 0.
    const int taken = std::clamp(amount, 0, clampMaxMoney - Amount());
    // With 115 bills lying, a MaxPile of 120 and 20 taken, 5 are shown and 15 hidden.
    const int shown = std::clamp(MaxPile - Stack->Count(), 0, taken);
    for (int i = 0; i < shown; ++i) Stack->PushItem(PoolManager::Instance()->Spawn(MoneyTemplate, Position()), false);
    hiddenMoney += taken - shown;
    hasTakenMoney |= taken > 0;
    if (hudMax && Amount() == clampMaxMoney) hudMax->Show();
}

void MoneyPile::DoInteract(InteractorController& interactor) {
    std::vector<Ref<StackItem>> bills = Stack->Items();
    Stack->Clear();
    GameManager::Instance()->AdjustMoney(std::exchange(hiddenMoney, 0));
    hudMax->Hide();
    // Collect needs at least one bill, since it reads the first and divides by the number of
    // directions.
    if (!bills.empty()) StartRoutine(Collect(interactor.GetTransform(), std::move(bills)));
}

Routine MoneyPile::Collect(Ref<Transform> player, std::vector<Ref<StackItem>> bills) {
    std::ranges::stable_sort(bills, std::greater(), [](const Ref<StackItem>& bill) { return bill->Position().y; });
    const Vec3 burstCenter = player->Position() + kUp * 0.4f;
    const int directionCount = std::min(static_cast<int>(bills.size()), MoneyFlights::kMost);
    // Collections of this pile share the tables, so a second one redraws the directions of a first
    // still under way; the first one's indices stay valid because the tables never shrink.
    angles.Draw(directionCount, 0, 2 * kPi);

    int launched = 0, launchedFromLayer = 0;
    float layer = bills.front()->Position().y;
    for (const Ref<StackItem>& bill : bills) {
        if (!bill || !bill->Object().IsActiveInHierarchy()) continue;
        // When the player is gone or too many bills are flying, this one is paid at once, without
        // a flight.
        if (!player || activeSequences.IsFull()) {
            Credit(*bill);
            continue;
        }
        const bool beginsLayer = std::abs(bill->Position().y - layer) > kLayerTolerance;
        if (beginsLayer) {
            layer = bill->Position().y;
            launchedFromLayer = 0;
        }
        // Groups hold at most four and never span two layers: a layer of 6 leaves as 4 and 2.
        if (launched > 0 && launchedFromLayer % kBillsAtOnce == 0) co_await Seconds(kPauseBetweenGroups);
        ++launchedFromLayer;
        const Vec3 burstPoint =
            angles.PointOnRing(launched++ % directionCount, burstCenter, /*radius=*/1, /*thickness=*/0.2f);
        if (bill) FlyIn(bill, burstPoint, player);
    }
}

void MoneyPile::FlyIn(Ref<StackItem> bill, const Vec3& burstPoint, Ref<Transform> player) {
    Transform& body = bill->GetTransform();
    // Aims at where the player is now, so the bill follows a moving player; a share of 1 puts it
    // on the target.
    const auto pull = [&body, player, offset = kUp * torsoHeightOffset](float share) {
        if (player && body.Object().IsActiveInHierarchy())
            body.SetPosition(Lerp(body.Position(), player->Position() + offset, share));
    };
    const Vec3 firstTumble{0, 0, Random::Range(-360.0f, 360.0f)};
    const Vec3 secondTumble{0, 0, Random::Range(0.0f, 720.0f)};
    const Sequence flight = Sequence(body)
                                .Append(Tweens::Move(body, burstPoint, kBurstTime).SetEase(Ease::OutCubic))
                                .Join(Tweens::Rotate(body, firstTumble, kBurstTime, RotateMode::FullAngle))
                                .AppendInterval(kHoverTime)
                                .Append(Tweens::Run(body, kPullTime, pull).SetEase(Ease::InCubic))
                                .Join(Tweens::Rotate(body, secondTumble, kPullTime, RotateMode::FullAngle))
                                .Join(Tweens::Scale(body, Vec3(0), kPullTime).SetEase(Ease::InQuad));
    activeSequences.Launch(flight.OnComplete(this, [bill] {
        // An error is logged here and does not spread into the animation code that runs the
        // callback.
        try {
            Credit(*bill);
        } catch (const std::exception& error) {
            Log::Warning("MoneyPile 애니메이션 완료 중 오류: {}", error.what());
        }
    }));
}

void MoneyPile::Credit(StackItem& bill) {
    MoneyFlights::Land(bill);
    GameManager::Instance()->AdjustMoney(1);
}

}  // namespace Tarnmoor
