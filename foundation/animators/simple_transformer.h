#pragma once

#include "foundation/animators/simple_transform_info.h"

namespace Tallowick::SimpleTF {

/// Moves, turns or scales its one authored target to named markers, at once or along a named curve after a delay.
/// Each channel runs one animation at a time: a new request on position, rotation or scale stops the one before,
/// whether it was in world or local values. Markers and curves are the first in their lists with the exact key.
///
/// A refused request logs why and changes nothing. The animator has no callbacks and hands out no handles; see
/// `SimpleTransformer2` for that.
class SimpleTransformer : public Component {
public:
    using CurveInfo = SimpleTF::CurveInfo;

    void Describe(Fields& fields) override { fields("_target", _target)("_infos", _infos)("_curves", _curves); }

    void ChangePositionImmediate(const std::string& key);
    void ChangeLocalPositionImmediate(const std::string& key);
    void ChangeRotationImmediate(const std::string& key);
    void ChangeLocalRotationImmediate(const std::string& key);
    void ChangeLocalScaleImmediate(const std::string& key);

    // From where the target stands to where the marker stands now; a marker that moves later is not followed.
    // The curve's value is clamped to 0..1, so the target never overshoots.
    void ChangePosition(const std::string& infoKey, const std::string& curveKey, float delay, float duration);
    void ChangeLocalPosition(const std::string& infoKey, const std::string& curveKey, float delay, float duration);
    void ChangeRotation(const std::string& infoKey, const std::string& curveKey, float delay, float duration);
    void ChangeLocalRotation(const std::string& infoKey, const std::string& curveKey, float delay, float duration);
    void ChangeLocalScale(const std::string& infoKey, const std::string& curveKey, float delay, float duration);

private:
    enum class ChannelKind { Position, Rotation, Scale };

    /// One value of a transform that the animator can move, and the channel it belongs to.
    template <class T>
    struct Value {
        ChannelKind channel;
        T (Transform::*get)() const;
        void (Transform::*set)(const T&);
    };
    static constexpr Value<Vec3> kPosition{ChannelKind::Position, &Transform::Position, &Transform::SetPosition};
    static constexpr Value<Vec3> kLocalPosition{ChannelKind::Position, &Transform::LocalPosition,
                                                &Transform::SetLocalPosition};
    static constexpr Value<Quat> kRotation{ChannelKind::Rotation, &Transform::Rotation, &Transform::SetRotation};
    static constexpr Value<Quat> kLocalRotation{ChannelKind::Rotation, &Transform::LocalRotation,
                                                &Transform::SetLocalRotation};
    static constexpr Value<Vec3> kLocalScale{ChannelKind::Scale, &Transform::LocalScale, &Transform::SetLocalScale};

    template <class T>
    void Jump(const Value<T>& value, const std::string& key, std::string_view operation);
    template <class T>
    void Animate(const Value<T>& value, const std::string& infoKey, const std::string& curveKey, float delay,
                 float duration, std::string_view operation);

    /// The first live marker with exactly this key.
    Ref<SimpleTransformInfo> GetInfo(std::string_view key) const;
    const CurveInfo* GetCurve(std::string_view key) const;
    /// Logs the refusal and says so, when the target or the marker is missing.
    bool IsRefused(std::string_view operation, const Ref<SimpleTransformInfo>& info, std::string_view key) const;
    RoutineHandle& Handle(ChannelKind channel);

    /// Waits `delay`, then goes from `begin` to `end` over `duration` and lands exactly on `end`.
    template <class T>
    static Routine Co_Change(T begin, T end, Platform::Curve curve, float delay, float duration,
                             std::function<T(const T&, const T&, float)> onLerp,
                             std::function<void(const T&)> onChanged, std::function<void()> onFinish);

    Ref<Transform> _target;                        ///< What every operation changes.
    std::vector<Ref<SimpleTransformInfo>> _infos;  ///< The markers, authored.
    std::vector<CurveInfo> _curves;                ///< The named curves, authored.
    RoutineHandle _coChangePosition;               ///< The running animation of each channel.
    RoutineHandle _coChangeRotation;
    RoutineHandle _coChangeScale;
};

}  // namespace Tallowick::SimpleTF
