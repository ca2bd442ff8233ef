/*
 * Looks up markers and curves by key, checks a request, and starts a routine that writes the
 * target's transform over time. The lookups share two maps that `InitSet` fills once, on start or
 * at the first lookup, whichever comes first. The `Change` and Bézier methods funnel into
 * `StartChange` and `StartBezier`, which gather what was found into a `Request` that the coroutine
 * holds by value, so a running move needs neither the maps nor the caller's arguments. No handle
 * is stored here, so a new request does not stop an earlier one.
 */
#include "foundation/animators/simple_transformer2.h"

#include "foundation/numbers/math_util.h"

namespace Tallowick::SimpleTF {
namespace {

const RegisterComponent<SimpleTransformInfo> kSimpleTransformInfo;
const RegisterComponent<SimpleTransformer2> kSimpleTransformer2;

/// One condition under which a request is refused, with its message and the key that the message ends with.
struct Refusal {
    bool applies;
    std::string_view message;
    // Borrowed text: it has to outlive the `IsRefused` call that logs it.
    std::string_view key = {};
};

/// Logs the first refusal that applies and calls the done callback; false when none does.
bool IsRefused(std::string_view operation, std::initializer_list<Refusal> refusals,
               const std::function<void()>& doneCallback) {
    // The order of the list decides which message is logged. The caller has worked out all the
    // conditions beforehand, so a later one must not rely on an earlier one having passed.
    const auto refusal = std::ranges::find_if(refusals, &Refusal::applies);
    if (refusal == refusals.end()) return false;
    Log::Error("[SimpleTransformer2.{}] {}{}", operation, refusal->message, refusal->key);
    // Runs before the refused method returns, so a caller's callback must not count on already
    // having the handle.
    if (doneCallback) doneCallback();
    return true;
}

bool IsGone(const Ref<Transform>& target) {
    return !target || target->Object().IsDestroyed();
}

bool Has(SimpleTransformer2::EOption option, SimpleTransformer2::EOption channel) {
    // Position with Scale is 1 | 4 = 5: 5 & 2 is 0, so Rotation is off, while 5 & 4 is 4.
    return (static_cast<int>(option) & static_cast<int>(channel)) != 0;
}

/// The short way round, normalised, and not clamped, so that a curve may overshoot.
Quat NlerpUnclamped(const Quat& a, const Quat& b, float t) {
    // `b` and `-b` are the same rotation, and a negative dot product means that `-b` lies nearer,
    // so its weight is flipped. At t = 1.2 the weights are -0.2 and 1.2, which carries the turn
    // past `b`. The sum is not of unit length, hence the normalising.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

/// Up to half of each coordinate of `range` either way, drawn x first.
Vec3 Scatter(const Vec3& range) {
    Vec3 offset;
    // A range of 4 gives -2 to 2. The loop fixes the order of the draws, which the arguments of a
    // single constructor call would leave unspecified.
    for (int axis = 0; axis < 3; ++axis) offset[axis] = Random::Range(-range[axis] / 2, range[axis] / 2);
    return offset;
}

}  // namespace

void SimpleTransformer2::InitSet() {
    // Lookups call this too, so a request made before `OnStart` still finds its markers.
    if (_initedSet) return;
    _initedSet = true;
    _infoSet.clear();
    for (const Ref<SimpleTransformInfo>& info : _infos) {
        // Assignment replaces an earlier entry, so of two live markers with one key the later
        // counts, where `SimpleTransformer` takes the first.
        if (info && !info->Object().IsDestroyed()) _infoSet[info->Key] = info;
    }
    _curveSet.clear();
    for (const CurveInfo& curve : _curves) _curveSet[curve.Key] = curve.Curve;
}

Ref<SimpleTransformInfo> SimpleTransformer2::Find(std::string_view key) {
    InitSet();
    const auto found = _infoSet.find(key);
    // An empty key is turned away here even if an unnamed marker was indexed under it.
    return key.empty() || found == _infoSet.end() ? nullptr : found->second;
}

Ref<Transform> SimpleTransformer2::GetTransform(const std::string& key) {
    const Ref<SimpleTransformInfo> info = Find(key);
    return info ? Ref<Transform>(info->GetTransform()) : nullptr;
}

// Zero is also the answer for a marker at the origin; `GetTransform` tells the two apart.
Vec3 SimpleTransformer2::GetPosition(const std::string& key) {
    const Ref<Transform> info = GetTransform(key);
    return info ? info->Position() : Vec3(0);
}

Vec3 SimpleTransformer2::GetRotation(const std::string& key) {
    const Ref<Transform> info = GetTransform(key);
    return info ? ToEuler(info->Rotation()) : Vec3(0);
}

// A missing marker gives a scale of 0, not 1, so copying the result unchecked would flatten an
// object to nothing.
Vec3 SimpleTransformer2::GetScale(const std::string& key) {
    const Ref<Transform> info = GetTransform(key);
    return info ? info->LocalScale() : Vec3(0);
}

// The pointer leads into `_curveSet`, which is not refilled after `InitSet`; the start methods
// copy the curve into their request.
const Platform::Curve* SimpleTransformer2::GetCurve(std::string_view key) {
    InitSet();
    const auto found = _curveSet.find(key);
    return key.empty() || found == _curveSet.end() ? nullptr : &found->second;
}

// Does not stop a running `Change` on the same target, whose next step overwrites the channels
// they share. An option without any of the three channels changes nothing and logs nothing.
void SimpleTransformer2::ChangeImmediate(Ref<Transform> target, EOption option, const std::string& endKey) {
    const Ref<Transform> end = GetTransform(endKey);
    if (IsRefused("ChangeImmediate",
                  {{IsGone(target), "타겟을 찾을 수 없습니다."},
                   {endKey.empty(), "변경할 정보의 키가 없습니다."},
                   {!end, "해당 키의 정보를 찾을 수 없습니다. key: ", endKey}},
                  {}))
        return;
    if (Has(option, EOption::Position)) target->SetPosition(end->Position());
    if (Has(option, EOption::Rotation)) target->SetRotation(end->Rotation());
    if (Has(option, EOption::Scale)) target->SetLocalScale(end->LocalScale());
}

RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, EOption option, float duration,
                                         const std::string& endKey, const std::string& curveKey,
                                         std::function<void()> doneCallback, bool isClamped) {
    // `std::nullopt` means that no start marker was asked for, which is allowed; an empty start
    // key is refused.
    return StartChange(target, option, duration, std::nullopt, endKey, curveKey, std::move(doneCallback), isClamped);
}

RoutineHandle SimpleTransformer2::Change(Ref<Transform> target, EOption option, float duration,
                                         const std::string& beginKey, const std::string& endKey,
                                         const std::string& curveKey, std::function<void()> doneCallback,
                                         bool isClamped) {
    return StartChange(target, option, duration, beginKey, endKey, curveKey, std::move(doneCallback), isClamped);
}

RoutineHandle SimpleTransformer2::StartChange(Ref<Transform> target, EOption option, float duration,
                                              std::optional<std::string_view> beginKey, std::string_view endKey,
                                              std::string_view curveKey, std::function<void()> doneCallback,
                                              bool isClamped) {
    const Ref<SimpleTransformInfo> begin = beginKey ? Find(*beginKey) : nullptr, end = Find(endKey);
    const Platform::Curve* curve = GetCurve(curveKey);
    // Drops bits that are not channels: 9 becomes 1 and runs as Position, while 8 becomes 0 and is
    // refused below.
    const int channels = static_cast<int>(option) & 7;
    // Kept in a local because the refusal holds just a view of it. It shows the option as given,
    // before masking.
    const std::string optionText = std::to_string(static_cast<int>(option));
    // Empty keys come before failed lookups, since `Find` and `GetCurve` return null for both and
    // the first match picks the message. The whole list is built even without a start key, hence
    // `value_or`.
    if (IsRefused("Change",
                  {{IsGone(target), "타겟을 찾을 수 없습니다."},
                   {beginKey && beginKey->empty(), "시작 정보의 키가 없습니다."},
                   {endKey.empty(), "끝 정보의 키가 없습니다."},
                   {curveKey.empty(), "커브 정보의 키가 없습니다."},
                   {beginKey && !begin, "시작 정보를 찾을 수 없습니다. key: ", beginKey.value_or("")},
                   {!end, "끝 정보를 찾을 수 없습니다. key: ", endKey},
                   {!curve, "커브 정보를 찾을 수 없습니다. key: ", curveKey},
                   {channels == 0, "해당 옵션을 실행할 수 없습니다. option: ", optionText}},
                  doneCallback))
        return {};
    // Without a start marker the target stands in as its own start, so `Co_Change` needs no second
    // case.
    const Ref<Transform> from = beginKey ? Ref<Transform>(begin->GetTransform()) : target;
    return StartRoutine(Co_Change({target, from, end->GetTransform(), *curve, duration, std::move(doneCallback)},
                                  EOption(channels), isClamped));
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Ref<Transform> target, EUpdateOption updateOption,
                                                       float duration, const std::string& middleKey,
                                                       const std::string& endKey, const std::string& curveKey,
                                                       std::function<void()> doneCallback) {
    return StartBezier(target, updateOption, duration, middleKey, Vec3(0), endKey, Vec3(0), curveKey,
                       std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Ref<Transform> target, EUpdateOption updateOption,
                                                            float duration, const std::string& middleKey,
                                                            Vec3 middleRange, const std::string& endKey, Vec3 endRange,
                                                            const std::string& curveKey,
                                                            std::function<void()> doneCallback) {
    return StartBezier(target, updateOption, duration, middleKey, middleRange, endKey, endRange, curveKey,
                       std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::StartBezier(Ref<Transform> target, EUpdateOption updateOption, float duration,
                                              std::string_view middleKey, Vec3 middleRange, std::string_view endKey,
                                              Vec3 endRange, std::string_view curveKey,
                                              std::function<void()> doneCallback) {
    const Ref<SimpleTransformInfo> middle = Find(middleKey), end = Find(endKey);
    const Platform::Curve* curve = GetCurve(curveKey);
    if (IsRefused("ChangeBezier",
                  {{IsGone(target), "타겟을 찾을 수 없습니다."},
                   {middleKey.empty(), "중간 정보의 키가 없습니다."},
                   {endKey.empty(), "끝 정보의 키가 없습니다."},
                   {curveKey.empty(), "커브 정보의 키가 없습니다."},
                   {!middle, "중간 정보를 찾을 수 없습니다. key: ", middleKey},
                   {!end, "끝 정보를 찾을 수 없습니다. key: ", endKey},
                   {!curve, "커브 정보를 찾을 수 없습니다. key: ", curveKey}},
                  doneCallback))
        return {};
    // The target doubles as the start. The middle marker travels separately, as a `Request` has
    // room for two ends.
    return StartRoutine(
        Co_ChangePositionBezier({target, target, end->GetTransform(), *curve, duration, std::move(doneCallback)},
                                updateOption, middle->GetTransform(), middleRange, endRange));
}

Vec3 SimpleTransformer2::LerpBezier(const Vec3& start, const Vec3& middle, const Vec3& end, float delta) {
    return MathUtil::Calc_Bezier(start, middle, end, delta);
}

void SimpleTransformer2::Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall) {
    // A count of 0 would divide by zero in `Co_Shake`. A negative one starts a routine whose loop
    // never runs.
    if (target && shakingCount != 0)
        StartRoutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
    // 8 with a ratio of 0.5 and a count of 3 gives 4, 2, then 1. A count of 0 returns `range`
    // unchanged.
    for (int i = 0; i < count; ++i) range *= ratio;
    return range;
}

Routine SimpleTransformer2::Co_Change(Request change, EOption option, bool isClamped) {
    // Copied before the first write, because `begin` may be the target itself and would then move
    // along with the animation.
    const Vec3 beginPosition = change.begin->Position(), beginScale = change.begin->LocalScale();
    const Quat beginRotation = change.begin->Rotation();
    for (float timer = 0; timer < change.duration; timer += Time::Delta()) {
        float t = change.curve.Evaluate(timer / change.duration);
        if (isClamped) t = Clamp01(t);
        // The end is read afresh each frame, so a target follows a marker that moves.
        if (Has(option, EOption::Position))
            change.target->SetPosition(LerpUnclamped(beginPosition, change.end->Position(), t));
        if (Has(option, EOption::Rotation))
            change.target->SetRotation(NlerpUnclamped(beginRotation, change.end->Rotation(), t));
        if (Has(option, EOption::Scale))
            change.target->SetLocalScale(LerpUnclamped(beginScale, change.end->LocalScale(), t));
        co_await NextFrame();
    }
    // Lands on the marker even if the curve does not finish at 1, and is the whole change when the
    // duration is 0 or less.
    if (Has(option, EOption::Position)) change.target->SetPosition(change.end->Position());
    if (Has(option, EOption::Rotation)) change.target->SetRotation(change.end->Rotation());
    if (Has(option, EOption::Scale)) change.target->SetLocalScale(change.end->LocalScale());
    if (change.done) change.done();
}

Routine SimpleTransformer2::Co_ChangePositionBezier(Request change, EUpdateOption updateOption, Ref<Transform> middle,
                                                    Vec3 middleRange, Vec3 endRange) {
    // The points are fixed at the start; the markers may move on without the target.
    const Vec3 start = change.begin->Position() + Scatter(Vec3(0));
    // The path bends towards this point and need not touch it: from 0 by way of 4 back to 0, a
    // quadratic curve is at 2 halfway.
    const Vec3 control = middle->Position() + Scatter(middleRange);
    const Vec3 end = change.end->Position() + Scatter(endRange);
    const bool isFixed = updateOption == EUpdateOption::FixedUpdate;
    // The timer advances in the body, after the wait, because the amount depends on the clock that
    // was waited for.
    for (float timer = 0; timer < change.duration;) {
        change.target->SetPosition(LerpBezier(start, control, end, change.curve.Evaluate(timer / change.duration)));
        if (isFixed) {
            co_await NextFixedStep();
            timer += Engine::kFixedStep;
        } else {
            co_await NextFrame();
            timer += Time::Delta();
        }
    }
    // Uses the scattered point drawn above; reading the marker again would make the target jump at
    // the end.
    change.target->SetPosition(end);
    if (change.done) change.done();
}

Routine SimpleTransformer2::Co_Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange,
                                     float rangeRatio, bool toSmall) {
    // A duration of 1 and a count of 4 make legs of 0.25. The loop below runs one leg more, the
    // way back, so the shake takes about 1.25 in all.
    const float interval = duration / static_cast<float>(shakingCount);
    const Vec3 origin = target->Position();
    // With a reach of 8, a ratio of 0.5 and a count of 3, the darts reach 8, 4, 2 when `toSmall`
    // is set, and 1, 2, 4 when it is not.
    for (int leg = 0; leg <= shakingCount; ++leg) {
        const bool isLast = leg == shakingCount;
        // Each reach is worked out afresh rather than divided from the last, which a ratio of 0 would make NaN.
        const float range = CalcShakeToLargeRange(maxRange, rangeRatio, toSmall ? leg : shakingCount - leg);
        // The last frame of a leg can stop short of `to`, so the next leg starts from the place
        // really reached.
        const Vec3 from = target->Position();
        // Turning the right vector about the up axis keeps the dart level with `origin`. Darts are
        // measured from `origin`, not from the last place, so they do not drift away.
        const Vec3 to = isLast ? origin : origin + AngleAxis(Random::Range(0.0f, 360.0f), kUp) * kRight * range;
        for (float timer = 0; timer < interval; timer += Time::Delta()) {
            target->SetPosition(LerpUnclamped(from, to, Clamp01(timer / interval)));
            co_await NextFrame();
        }
        // Undoes what the last frame left over, and with a duration of 0 is the one write that
        // happens.
        if (isLast) target->SetPosition(origin);
    }
}

}  // namespace Tallowick::SimpleTF
