#pragma once

#include "game/world/actors/visitor.h"

namespace Tarnmoor {

class TableSeat;

/// Where a customer stands in a visit, as the counter and the food truck read it.
enum class CustomerAction {
    NONE,
    WAIT,   ///< At the head of the queue.
    ORDER,  ///< Seated, and waiting for the food.
    EAT,
    LEAVE,
};

/// The props of one avatar.
class CustomerSkinController : public Component {
public:
    Ref<SceneObject> Phone;  ///< May be missing.

    void Describe(Fields& fields) override { fields("Phone", Phone); }
    void ResetObject() const { SetActiveIfPresent(Phone, false); }
};

/// Somebody who walks in, queues, sits, orders, eats, perhaps visits the toilet, and leaves.
/// It never handles money: each station pays into its own pile.
class CustomerController : public Visitor {
public:
    CustomerAction CurrentAction = CustomerAction::NONE;
    float EatingTime = 10;  ///< Seconds.
    int IdleCount = 1;      ///< How many ways of idling its avatars know: standing, seated and on the toilet.
    int SittingIdleCount = 1;
    int ToiletIdleCount = 1;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Spawn(const Vec3& position) override;
    void AssignSeat(Ref<TableSeat> seat);
    /// Leaves, half of the time by way of a toilet.
    void ExitStore();

    /// Marks a customer at the head who finds no seat free.
    void ShowEmojiBubble() { isShowing = true; }
    void HideEmojiBubble() { isShowing = false; }
    bool IsShowingEmojiBubble() const { return isShowing; }

private:
    void SetOut(const Vec3& destination) override;
    Routine ReachHead() override { return WaitForSeat(); }
    Routine WaitForSeat();
    Routine WalkToSeat(Ref<TableSeat> seat);
    Routine OrderAndWait(Ref<TableSeat> seat);
    Routine WalkToToilet();
    Routine WalkToExit();
    /// Picks one of `count` ways to idle, and returns which.
    int ChooseIdle(int count) const;
    void ShowPhone(bool isShown) const;

    Ref<Animator> animator;  ///< Of the avatar that is shown, like the next.
    Ref<CustomerSkinController> skinController;
    float boringTime = 10;  ///< Seconds of waiting between two signs of boredom.
    float boringTimer = 0;
    bool isShowing = false;
};

}  // namespace Tarnmoor
