#pragma once

#include "game/world/actors/nav_mesh_controller.h"

namespace Tarnmoor {

/// What customers and cars have in common: they come from a pool in one of several looks, queue, and leave.
class Visitor : public Component {
public:
    Ref<Tarnmoor::NavMeshController> NavMeshController;  ///< By default on the same object.
    std::vector<Ref<SceneObject>> AvatarList;            ///< One is shown for each life.
    Vec3 ExitPoint;                                      ///< Set by whoever spawns it.

    void Describe(Fields& fields) override { fields("NavMeshController", NavMeshController)("AvatarList", AvatarList); }
    void OnCreate() override;

    /// Begins a new life at `position`.
    virtual void Spawn(const Vec3& position) = 0;
    /// Sends it to its place in the queue; `isFirst` for the head.
    void UpdateQueue(Ref<Transform> queuePoint, bool isFirst);

protected:
    /// Puts it at `position`, and returns the avatar that it shows from now on.
    Ref<SceneObject> Appear(const Vec3& position);
    virtual void SetOut(const Vec3& destination) { NavMeshController->MoveToPosition(destination); }
    auto Arrival() const {
        return Until([this] { return NavMeshController->HasArrived(); });
    }
    /// Waits until it stands at the head of the queue, and then lets the station know.
    virtual Routine ReachHead() = 0;

private:
    Routine MoveQueue(Ref<Transform> queuePoint);
};

}  // namespace Tarnmoor
