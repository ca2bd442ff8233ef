#pragma once

#include <map>

#include "foundation/animators/simple_transform_info.h"

namespace Tallowick::SimpleTF {

/// Moves, turns, scales and shakes other objects over time, towards named markers and along named curves authored on
/// it. Each request is a routine of its own, which the returned handle can stop; two on one channel both write it.
///
///     transformer->Change(cup, EOption::Position | EOption::Scale, 0.4f, "Tray", "EaseOut", [&] { Serve(); });
///
/// A refused request logs why, calls its done callback at once and returns an empty handle.
class SimpleTransformer2 : public Component {
public:
    using CurveInfo = SimpleTF::CurveInfo;

    /// The channels of a target that a request changes; they combine.
    enum class EOption { Position = 1, Rotation = 2, Scale = 4 };
    /// Which clock a Bézier move steps on.
    enum class EUpdateOption { Update = 0, FixedUpdate = 1 };

    void Describe(Fields& fields) override { fields("_infos", _infos)("_curves", _curves); }
    void OnStart() override { InitSet(); }

    /// Empty, or zero, for an empty key or one that no marker has. Rotations are Euler angles in degrees.
    Ref<Transform> GetTransform(const std::string& key);
    Vec3 GetPosition(const std::string& key);
    Vec3 GetRotation(const std::string& key);
    Vec3 GetScale(const std::string& key);
    const Platform::Curve* GetCurve(std::string_view key);

    /// Copies the marker's values of the chosen channels to `target` at once.
    void ChangeImmediate(Ref<Transform> target, EOption option, const std::string& endKey);

    /// Takes the channels from where `target` stands to the marker `endKey`, following the marker if it moves.
    /// Unclamped, a curve that overshoots carries the target past the marker; it ends on the marker in any case.
    RoutineHandle Change(Ref<Transform> target, EOption option, float duration, const std::string& endKey,
                         const std::string& curveKey, std::function<void()> doneCallback = {}, bool isClamped = true);
    /// The same from the marker `beginKey`.
    RoutineHandle Change(Ref<Transform> target, EOption option, float duration, const std::string& beginKey,
                         const std::string& endKey, const std::string& curveKey,
                         std::function<void()> doneCallback = {}, bool isClamped = true);

    /// Moves `target` along a quadratic Bézier curve through the markers' places as they are when it starts.
    RoutineHandle ChangePositionBezier(Ref<Transform> target, EUpdateOption updateOption, float duration,
                                       const std::string& middleKey, const std::string& endKey,
                                       const std::string& curveKey, std::function<void()> doneCallback = {});
    /// The same with the middle and end points scattered, each coordinate within half its range either way.
    RoutineHandle ChangeRangePositionBezier(Ref<Transform> target, EUpdateOption updateOption, float duration,
                                            const std::string& middleKey, Vec3 middleRange, const std::string& endKey,
                                            Vec3 endRange, const std::string& curveKey,
                                            std::function<void()> doneCallback = {});
    static Vec3 LerpBezier(const Vec3& start, const Vec3& middle, const Vec3& end, float delta);

    /// Darts `target` about in the horizontal plane `shakingCount` times, each leg `duration / shakingCount` long,
    /// and brings it back where it began. The reach starts at `maxRange` and shrinks by `rangeRatio` a leg, or with
    /// `toSmall` false grows by it up to `maxRange * rangeRatio`. Nothing happens without a target or a count.
    void Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange, float rangeRatio, bool toSmall);
    /// `range` times `ratio`, `count` times over.
    static float CalcShakeToLargeRange(float range, float ratio, int count);

private:
    /// What a change goes by once its names are looked up.
    struct Request {
        Ref<Transform> target, begin, end;  ///< What moves, where it starts from, and where it ends.
        Platform::Curve curve;              ///< A copy, so that the request never points into the lists.
        float duration;                     ///< Seconds; 0 or less ends in the first step.
        std::function<void()> done;         ///< Called once the target has landed; not when stopped.
    };

    /// Indexes the lists once; later edits of them are not seen.
    void InitSet();
    /// None for an empty key, which no request may use, even though a marker may have it.
    Ref<SimpleTransformInfo> Find(std::string_view key);

    RoutineHandle StartChange(Ref<Transform> target, EOption option, float duration,
                              std::optional<std::string_view> beginKey, std::string_view endKey,
                              std::string_view curveKey, std::function<void()> doneCallback, bool isClamped);
    RoutineHandle StartBezier(Ref<Transform> target, EUpdateOption updateOption, float duration,
                              std::string_view middleKey, Vec3 middleRange, std::string_view endKey, Vec3 endRange,
                              std::string_view curveKey, std::function<void()> doneCallback);

    static Routine Co_Change(Request change, EOption option, bool isClamped);
    static Routine Co_ChangePositionBezier(Request change, EUpdateOption updateOption, Ref<Transform> middle,
                                           Vec3 middleRange, Vec3 endRange);
    static Routine Co_Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange, float rangeRatio,
                            bool toSmall);

    std::vector<Ref<SimpleTransformInfo>> _infos;  ///< The markers, authored.
    std::vector<CurveInfo> _curves;                ///< The named curves, authored.
    bool _initedSet = false;
    std::map<std::string, Ref<SimpleTransformInfo>, std::less<>> _infoSet;  ///< By key; the later of two wins.
    std::map<std::string, Platform::Curve, std::less<>> _curveSet;
};

constexpr SimpleTransformer2::EOption operator|(SimpleTransformer2::EOption a, SimpleTransformer2::EOption b) {
    return SimpleTransformer2::EOption(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Tallowick::SimpleTF
