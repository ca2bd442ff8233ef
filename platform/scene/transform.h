#pragma once

#include <cstdint>

#include "platform/base/maths.h"
#include "platform/base/ref.h"

namespace Platform {

class SceneObject;

/// Where an object stands, relative to its parent. World values are worked out when they are asked for.
class Transform : public Referable {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& Object() const { return object; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(const Vec3& value) { Change(localPosition, value); }
    void SetLocalRotation(const Quat& value) { Change(localRotation, value); }
    void SetLocalScale(const Vec3& value) { Change(localScale, value); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales up the hierarchy; exact unless a turned object sits in an unevenly scaled one.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(const Vec3& value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }
    void SetRotation(const Quat& value) {
        SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
    }
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
        SetPosition(position);
        SetRotation(rotation);
    }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    /// Turns about the object's own axes.
    void Rotate(const Quat& turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }
    void LookAt(const Vec3& target) { SetRotation(LookRotation(target - Position())); }

    /// From the object's space to the world's, and back.
    const Mat4& Matrix() const {
        if (isMatrixStale) RefreshMatrix();
        return matrix;
    }
    Vec3 TransformPoint(const Vec3& point) const { return Matrix() * Vec4(point, 1); }
    Vec3 InverseTransformPoint(const Vec3& point) const;

    /// Differs from its last value when the object has moved in the world since, also with a parent.
    std::uint32_t Version() const { return World().version; }

private:
    friend class SceneObject;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    template <class T>
    void Change(T& member, const T& value) {
        if (member == value) return;
        member = value;
        MarkStale();
    }
    const Pose& World() const {
        if (isStale) RefreshPose();
        return world;
    }
    void MarkStale();
    void RefreshPose() const;
    void RefreshMatrix() const;

    SceneObject& object;
    const Transform* parent = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};

    // Everything below a stale transform is stale too, so marking can stop at the first one it meets.
    mutable bool isStale = true;
    mutable bool isMatrixStale = true;
    mutable Pose world;
    mutable Mat4 matrix;
};

}  // namespace Platform
