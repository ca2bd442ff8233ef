/*
 * Plays a customer's visit as a chain of routines: wait, walk to a seat, order, eat, perhaps use
 * the toilet, and leave. AssignSeat starts the seated part and OrderAndWait ends it by calling
 * ExitStore, after which the customer returns to the pool. CurrentAction tells OnUpdate when
 * boredom may show, and the animator's flags are set and cleared in pairs along the way.
 */
#include "game/world/actors/customer_controller.h"

#include "game/core/managers/pool_manager.h"
#include "game/world/stations/table_seat.h"
#include "game/world/stations/toilet.h"
#include "game/world/store_manager.h"
#include "platform/animation/animator.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<CustomerController> kCustomerController;
const RegisterComponent<CustomerSkinController> kCustomerSkinController;

constexpr float kToiletChance = 0.5f;
constexpr float kToiletTime = 10;  ///< Seconds.
constexpr float kExitRadius = 2;   ///< Metres.

}  // namespace

void CustomerController::Describe(Fields& fields) {
    Visitor::Describe(fields);
    fields("EatingTime", EatingTime)("IdleCount", IdleCount);
    fields("SittingIdleCount", SittingIdleCount)("ToiletIdleCount", ToiletIdleCount);
}

void CustomerController::OnUpdate() {
    // Boredom builds up only while waiting or ordering; in other states the timer stands still.
    if (CurrentAction != CustomerAction::WAIT && CurrentAction != CustomerAction::ORDER) return;
    boringTimer += Time::Delta();
    if (boringTimer < boringTime) return;
    boringTimer = 0;
    animator->SetTrigger("Boring");
}

void CustomerController::Spawn(const Vec3& position) {
    CurrentAction = CustomerAction::NONE;
    // When Appear returns no avatar, the animator and skin controller found earlier stay in use.
    if (const Ref<SceneObject> avatar = Appear(position)) {
        animator = avatar->GetComponentInChildren<Animator>();
        skinController = avatar->GetComponentInChildren<CustomerSkinController>();
        if (skinController) skinController->ResetObject();
    }
    boringTime = Random::Range(10.0f, 20.0f);
    // Passed on at each spawn, since the avatar and with it the animator may have changed.
    NavMeshController->Animator = animator;
    ChooseIdle(IdleCount);
}

void CustomerController::AssignSeat(Ref<TableSeat> seat) {
    // The seat is told at once, before the walk, and not on arrival.
    seat->Sit();
    // Leaving WAIT keeps the bored gesture from playing during the walk.
    CurrentAction = CustomerAction::NONE;
    StartRoutine(WalkToSeat(seat));
}

void CustomerController::ExitStore() {
    StartRoutine(Random::Value() < kToiletChance ? WalkToToilet() : WalkToExit());
}

void CustomerController::SetOut(const Vec3& destination) {
    Visitor::SetOut(destination);
    animator->SetTrigger("Reset");
}

Routine CustomerController::WaitForSeat() {
    co_await Arrival();
    CurrentAction = CustomerAction::WAIT;
}

Routine CustomerController::WalkToSeat(Ref<TableSeat> seat) {
    SetOut(seat->Position());
    co_await Arrival();

    CurrentAction = CustomerAction::ORDER;
    GetTransform().SetRotation(seat->GetTransform().Rotation());
    seat->SetOrder();
    const int idle = ChooseIdle(SittingIdleCount);
    animator->SetBool("IsSitting", true);
    // Only idles 1 and 2 show the phone; any other hides it, including one left showing.
    ShowPhone(idle == 1 || idle == 2);
    co_await OrderAndWait(seat);
}

Routine CustomerController::OrderAndWait(Ref<TableSeat> seat) {
    // The routine keeps its own copy of the seat reference, so the captured one stays valid
    // through the wait.
    co_await Until([&] { return seat->IsServed; });
    CurrentAction = CustomerAction::EAT;
    animator->SetFloat("EatIndex", static_cast<float>(seat->GetFoodAnimationIndex()));
    animator->SetBool("IsEating", true);
    ShowPhone(false);

    co_await Seconds(EatingTime);
    animator->SetBool("IsEating", false);
    animator->SetBool("IsSitting", false);
    // The seat is given up only after the meal's animation flags are cleared and before the way
    // out begins.
    seat->LeaveSeat();
    ExitStore();
}

Routine CustomerController::WalkToToilet() {
    // Without a toilet to go to, the customer heads straight for the exit.
    if (const Ref<Toilet> toilet = StoreManager::Instance()->GetToilet()) {
        SetOut(toilet->Position());
        // Use is called before the walk and Leave only after the ten seconds inside, so the toilet
        // counts this customer on the way there as well.
        toilet->Use();
        co_await Arrival();

        ChooseIdle(ToiletIdleCount);
        animator->SetBool("IsToilet", true);
        GetTransform().SetRotation(toilet->GetTransform().Rotation());
        // The door closes only after arrival and opens again once the stay is over.
        toilet->CloseDoor();
        co_await Seconds(kToiletTime);

        toilet->Leave();
        animator->SetBool("IsToilet", false);
        toilet->OpenDoor();
    }
    co_await WalkToExit();
}

Routine CustomerController::WalkToExit() {
    SetOut(ExitPoint);
    // Being within two metres is enough, so the customer need not reach the exact exit point
    // before it is despawned.
    co_await Until([&] { return glm::distance(Position(), ExitPoint) < kExitRadius; });
    PoolManager::Instance()->Despawn(this);
}

int CustomerController::ChooseIdle(int count) const {
    const int idle = Random::Range(0, count);
    animator->SetFloat("AnimationIndex", static_cast<float>(idle));
    return idle;
}

void CustomerController::ShowPhone(bool isShown) const {
    // An avatar without a skin controller has no phone to show, and the call then does nothing.
    if (skinController) SetActiveIfPresent(skinController->Phone, isShown);
}

}  // namespace Tarnmoor
