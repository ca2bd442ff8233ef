/*
 * Drives one transform towards a marker's values, either in one write or frame by frame in a
 * routine. The public methods pass a `Value` constant, which pairs a getter and a setter with a
 * channel, to the templates `Jump` and `Animate`, so world and local variants share one path. Both
 * templates finish their checks before they touch the channel's handle, so a refused request
 * leaves a running animation alone. `Co_Change` works on copies and callbacks, the last of which
 * empties the handle again.
 */
#include "foundation/animators/simple_transformer.h"

namespace Tallowick::SimpleTF {
namespace {

const RegisterComponent<SimpleTransformer> kSimpleTransformer;

/// Clamped, as everything this animator does.
template <class T>
T Interpolate(const T& begin, const T& end, float t) {
    return Lerp(begin, end, t);
}

}  // namespace

Ref<SimpleTransformInfo> SimpleTransformer::GetInfo(std::string_view key) const {
    const auto found = std::ranges::find_if(_infos, [key](const Ref<SimpleTransformInfo>& info) {
        // Empty and destroyed entries are passed over, so a dead marker does not hide a later live
        // one with the same key.
        return info && !info->Object().IsDestroyed() && info->Key == key;
    });
    return found == _infos.end() ? nullptr : *found;
}

// The pointer leads into `_curves` and holds until that list changes; `Animate` gives its routine
// a copy of the curve.
const SimpleTransformer::CurveInfo* SimpleTransformer::GetCurve(std::string_view key) const {
    const auto found = std::ranges::find(_curves, key, &CurveInfo::Key);
    return found == _curves.end() ? nullptr : &*found;
}

bool SimpleTransformer::IsRefused(std::string_view operation, const Ref<SimpleTransformInfo>& info,
                                  std::string_view key) const {
    // The target is tested first, so when both are missing the log names just the target.
    if (!_target || _target->Object().IsDestroyed()) {
        Log::Error("[SimpleTF.SimpleTransformer.{}] 타겟이 지정되지 않았습니다.", operation);
    } else if (!info) {
        Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 정보를 찾을 수 없습니다. key: {}", operation, key);
    } else {
        return false;
    }
    return true;
}

RoutineHandle& SimpleTransformer::Handle(ChannelKind channel) {
    switch (channel) {
        case ChannelKind::Position: return _coChangePosition;
        case ChannelKind::Rotation: return _coChangeRotation;
        case ChannelKind::Scale: break;
    }
    return _coChangeScale;
}

template <class T>
void SimpleTransformer::Jump(const Value<T>& value, const std::string& key, std::string_view operation) {
    const Ref<SimpleTransformInfo> info = GetInfo(key);
    if (IsRefused(operation, info, key)) return;
    // Without the stop, an animation running on this channel would overwrite the jump at its next
    // step.
    std::exchange(Handle(value.channel), {}).Stop();
    ((*_target).*value.set)((info->GetTransform().*value.get)());
}

template <class T>
void SimpleTransformer::Animate(const Value<T>& value, const std::string& infoKey, const std::string& curveKey,
                                float delay, float duration, std::string_view operation) {
    const Ref<SimpleTransformInfo> info = GetInfo(infoKey);
    if (IsRefused(operation, info, infoKey)) return;
    const CurveInfo* curve = GetCurve(curveKey);
    if (!curve) {
        Log::Error("[SimpleTF.SimpleTransformer.{}] 해당 키의 커브를 찾을 수 없습니다. key: {}", operation, curveKey);
        return;
    }
    RoutineHandle& handle = Handle(value.channel);
    // Stopped before the start value is read below, so the new animation picks up wherever the old
    // one left the target.
    handle.Stop();
    const Ref<Transform> target = _target;
    const auto set = value.set;
    // Both ends are read now, before the delay. A target that other code moves during the wait
    // still starts from the value read here.
    handle = StartRoutine(Co_Change<T>(
        ((*_target).*value.get)(), (info->GetTransform().*value.get)(), curve->Curve, delay, duration, &Interpolate<T>,
        [target, set](const T& changed) { ((*target).*set)(changed); }, [&handle] { handle = {}; }));
}

template <class T>
Routine SimpleTransformer::Co_Change(T begin, T end, Platform::Curve curve, float delay, float duration,
                                     std::function<T(const T&, const T&, float)> onLerp,
                                     std::function<void(const T&)> onChanged, std::function<void()> onFinish) {
    if (!onLerp || !onChanged) co_return;
    if (delay > 0) co_await Seconds(delay);
    // With a duration of 1 and frames of 0.4 the curve is read at 0, 0.4 and 0.8, and at 1.2 the
    // loop ends. A duration of 0 or less skips the loop, and the division with it.
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        onChanged(onLerp(begin, end, curve.Evaluate(timer / duration)));
        co_await NextFrame();
    }
    // The loop stops short of the curve's last point, so the end is written outright, whatever
    // value the curve finishes on.
    onChanged(end);
    if (onFinish) onFinish();
}

void SimpleTransformer::ChangePositionImmediate(const std::string& key) {
    Jump(kPosition, key, "ChangePositionImmediate");
}
// Copies the marker's local numbers as they are: under parents placed differently, target and
// marker end at different places in the world.
void SimpleTransformer::ChangeLocalPositionImmediate(const std::string& key) {
    Jump(kLocalPosition, key, "ChangeLocalPositionImmediate");
}
void SimpleTransformer::ChangeRotationImmediate(const std::string& key) {
    Jump(kRotation, key, "ChangeRotationImmediate");
}
void SimpleTransformer::ChangeLocalRotationImmediate(const std::string& key) {
    Jump(kLocalRotation, key, "ChangeLocalRotationImmediate");
}
void SimpleTransformer::ChangeLocalScaleImmediate(const std::string& key) {
    Jump(kLocalScale, key, "ChangeLocalScaleImmediate");
}
void SimpleTransformer::ChangePosition(const std::string& infoKey, const std::string& curveKey, float delay,
                                       float duration) {
    Animate(kPosition, infoKey, curveKey, delay, duration, "ChangePosition");
}
void SimpleTransformer::ChangeLocalPosition(const std::string& infoKey, const std::string& curveKey, float delay,
                                            float duration) {
    Animate(kLocalPosition, infoKey, curveKey, delay, duration, "ChangeLocalPosition");
}
void SimpleTransformer::ChangeRotation(const std::string& infoKey, const std::string& curveKey, float delay,
                                       float duration) {
    Animate(kRotation, infoKey, curveKey, delay, duration, "ChangeRotation");
}
void SimpleTransformer::ChangeLocalRotation(const std::string& infoKey, const std::string& curveKey, float delay,
                                            float duration) {
    Animate(kLocalRotation, infoKey, curveKey, delay, duration, "ChangeLocalRotation");
}
void SimpleTransformer::ChangeLocalScale(const std::string& infoKey, const std::string& curveKey, float delay,
                                         float duration) {
    Animate(kLocalScale, infoKey, curveKey, delay, duration, "ChangeLocalScale");
}

}  // namespace Tallowick::SimpleTF
