#pragma once

#include "game/core/common.h"
#include "game/world/helpers/waypoints.h"
#include "platform/render/mesh_renderer.h"

namespace Hollowpine::Kitchenline {

using namespace Platform;

/// Keeps the distance to its target that it started with. Without a target it follows the first character.
class CameraController : public Component {
public:
    void Describe(Fields& fields) override { fields("target", target); }
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Ref<Transform> target;
    Vec3 offset;
};

/// A prop that hops and turns over now and then, like a pancake.
class FlippingObject : public Component {
public:
    void OnStart() override { Flip(); }
    void Flip();
};

/// A prop that slides forward and snaps back without end, like a thing on a conveyor.
class MovingObject : public Component {
public:
    void OnStart() override;
    void Move();

private:
    Vec3 originalPosition;
};

/// The path of a travelling prop. Scene files know it as "Kitchenline.Waypoints".
class Waypoints : public Tarnmoor::Waypoints {
public:
    std::vector<Vec3> GetPoints() const;
};

/// A prop that travels along a path again and again, with a somersault half way. Siblings start a second apart.
class TravelingObject : public Component {
public:
    void Describe(Fields& fields) override { fields("waypoints", waypoints); }
    void OnStart() override { StartRoutine(WaitForTurn()); }
    void Travel();

private:
    Routine WaitForTurn();

    Ref<Waypoints> waypoints;
    Ref<MeshRenderer> meshRenderer;
    Vec3 originalPosition;
};

}  // namespace Hollowpine::Kitchenline
