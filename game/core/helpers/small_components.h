#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// Turns its object about its own up axis.
class Rotator : public Component {
public:
    void Describe(Fields& fields) override { fields("speed", speed); }
    void OnStart() override { originalRotation = GetTransform().Rotation(); }
    void OnUpdate() override { GetTransform().Rotate(AngleAxis(speed * Time::Delta(), kUp)); }

private:
    float speed = 10;  ///< Degrees per second.
    Quat originalRotation;
};

/// Shifts an object, by default its first child, when a control of the scene asks for it.
class ApplyOffsetForChildren : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void ApplyOffset() { MoveTarget(offset); }
    void ResetOffset() { MoveTarget(Vec3(0)); }

private:
    void MoveTarget(const Vec3& localPosition) const;

    Ref<Transform> target;
    Vec3 offset;
};

/// Switches another object on or off when its own is created.
class OnAwakeEnableOtherObject : public Component {
public:
    void Describe(Fields& fields) override { fields("targetObject", targetObject)("isActive", isActive); }
    void OnCreate() override { SetActiveIfPresent(targetObject, isActive); }

private:
    Ref<SceneObject> targetObject;
    bool isActive = true;
};

}  // namespace Tarnmoor
