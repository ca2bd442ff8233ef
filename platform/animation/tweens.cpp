/*
 * Makes each kind of tween as a closure that sets the target for a given fraction, and gives it to
 * `Run`, which stores it as the `Apply` of a new state. Simple properties go through `Property` or
 * `Value`; movements that need more than a blend use `FromStart`. Start values are read at the
 * closure's first call, not when the tween is made. The closures hold the target by reference and
 * rely on the runner to stop calling them once it is gone.
 */
#include "platform/animation/tweens.h"

#include "platform/animation/tween_runner.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

/// A tween that needs the value at its first step: `apply(from, t)`.
template <class Get, class Apply>
Tween FromStart(Transform& target, float seconds, Get get, Apply apply) {
    using Start = std::invoke_result_t<Get, Transform&>;
    // `from` lives in the closure, hence `mutable`: it is filled at the first call and kept, so
    // every loop starts from the same value.
    return Tweens::Run(target, seconds, [&target, get, apply, from = std::optional<Start>()](float t) mutable {
        if (!from) from = std::invoke(get, target);
        apply(*from, t);
    });
}

Tween Turn(Transform& target, Quat (Transform::*get)() const, void (Transform::*set)(const Quat&), const Vec3& angles,
           float seconds, RotateMode mode) {
    // A slerp sees only the final orientation, so a full turn would not move at all. `FullAngle`
    // blends the angles themselves, and from 0 to 720 is two turns; `Add` builds the partial turn
    // afresh, so 360 is 180 at half way.
    return FromStart(target, seconds, get, [&target, set, angles, mode](const Quat& from, float t) {
        switch (mode) {
            case RotateMode::Shortest: return (target.*set)(glm::normalize(glm::slerp(from, FromEuler(angles), t)));
            case RotateMode::FullAngle: return (target.*set)(FromEuler(LerpUnclamped(ToEuler(from), angles, t)));
            case RotateMode::Add: return (target.*set)(from * FromEuler(angles * t));
        }
    });
}

/// A line through points, to be walked at an even pace.
class Polyline {
public:
    void Add(const Vec3& point) {
        // Points at x = 0, 3 and 4 get the distances 0, 3 and 4.
        distances.push_back(points.empty() ? 0 : distances.back() + glm::distance(points.back(), point));
        points.push_back(point);
    }

    Vec3 At(float fraction) const {
        const float distance = fraction * distances.back();
        // On that line, 0.5 means distance 2; the first greater entry is 3, so the result is two
        // thirds of the way from the first point to the second. Because that entry is strictly
        // greater, the stretch between the two has a length to divide by, even if points coincide.
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        // Easing may overshoot: a fraction below 0 gives the first point, and one of 1 or more the
        // last.
        if (next == 0 || next == points.size()) return next == 0 ? points.front() : points.back();
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;  ///< From the start to each point.
};

// Needs at least one point. Three points at a resolution of 10 give 20 pieces and 21 points; a
// resolution of 1 gives just the points, joined by straight lines.
Polyline CatmullRomThrough(const std::vector<Vec3>& points, int resolution) {
    const int last = static_cast<int>(points.size()) - 1;
    Polyline line;
    for (int i = 0; i < last; ++i) {
        // The curve from `b` to `c` also depends on the neighbours `a` and `d`. At either end,
        // where one is lacking, the end point stands in for it.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int piece = 0; piece < resolution; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(resolution);
            line.Add(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // Each round stops short of its `c`, which the next adds as its `b`; the very last point is
    // left to add here.
    line.Add(points.back());
    return line;
}

}  // namespace

Tween Tweens::Run(Ref<const Referable> target, float seconds, std::function<void(float)> apply) {
    TweenState& state = Engine::Local<TweenRunner>().Start(target.GetHandle(), seconds);
    state.Apply = std::move(apply);
    return Tween(state);
}

Tween Tweens::Move(Transform& target, const Vec3& to, float seconds) {
    return Property(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(Transform& target, const Vec3& to, float seconds) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tweens::LocalMoveAlong(Transform& target, int axis, float to, float seconds) {
    const auto set = [&target, axis](float value) {
        // Read anew at every call, so that tweens on other axes can run at the same time.
        Vec3 position = target.LocalPosition();
        position[axis] = value;
        target.SetLocalPosition(position);
    };
    return Value(
        target, [&target, axis] { return target.LocalPosition()[axis]; }, set, to, seconds);
}

Tween Tweens::Rotate(Transform& target, const Vec3& angles, float seconds, RotateMode mode) {
    return Turn(target, &Transform::Rotation, &Transform::SetRotation, angles, seconds, mode);
}

Tween Tweens::LocalRotate(Transform& target, const Vec3& angles, float seconds, RotateMode mode) {
    return Turn(target, &Transform::LocalRotation, &Transform::SetLocalRotation, angles, seconds, mode);
}

Tween Tweens::Scale(Transform& target, const Vec3& to, float seconds) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tweens::Jump(Transform& target, const Vec3& to, float height, int count, float seconds) {
    const auto apply = [&target, to, height, count](const Vec3& from, float t) {
        // With two arcs, a quarter of the way is the middle of the first: `arc` is 0.5 and 4 * 0.5
        // * 0.5 gives the full height. The end is set exactly, free of rounding.
        const float arc = glm::fract(t * static_cast<float>(count));
        target.SetPosition(t == 1 ? to : LerpUnclamped(from, to, t) + kUp * (4 * height * arc * (1 - arc)));
    };
    // Replaces the `OutQuad` default, which would hurry the first arcs and stretch the last.
    return FromStart(target, seconds, &Transform::Position, apply).SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato, float elasticity) {
    // Ten a second for half a second are 5 swings, each half a sine wave. The number is whole, so
    // the sine is back near zero at the end, and at least 2, so that it swings to both sides.
    const float swings = std::max(std::floor(static_cast<float>(vibrato) * seconds), 2.0f);
    const auto apply = [&target, punch, swings, elasticity](const Vec3& from, float t) {
        // The first swing peaks half a swing in, and must reach the whole punch there.
        const float swing = std::sin(t * swings * kPi) * std::min((1 - t) / (1 - 0.5f / swings), 1.0f);
        // Negative swings are scaled by `elasticity`; at 0 the scale moves to the punched side
        // alone.
        target.SetLocalScale(from + punch * (swing < 0 ? swing * elasticity : swing));
    };
    return FromStart(target, seconds, &Transform::LocalScale, apply).SetEase(Ease::Linear);
}

Tween Tweens::Path(Transform& target, std::vector<Vec3> points, float seconds, PathType type, int resolution) {
    // Takes the place of the getter in `FromStart`, so the line is laid once, from where the
    // target stands after any delay, and the finished line is kept as the start value.
    const auto lay = [points = std::move(points), type, resolution](const Transform& from) mutable {
        // A path that already begins at the target gets no second point there. This also makes
        // sure that an empty path has one point.
        if (points.empty() || points.front() != from.Position()) points.insert(points.begin(), from.Position());
        return CatmullRomThrough(points, type == PathType::Linear ? 1 : std::max(resolution, 1));
    };
    return FromStart(target, seconds, lay,
                     [&target](const Polyline& line, float t) { target.SetPosition(line.At(t)); });
}

bool Tweens::IsRunning(Ref<const Referable> target) {
    return Engine::Local<TweenRunner>().IsAnyRunning(target.GetHandle());
}

void Tweens::Kill(Ref<const Referable> target) {
    Engine::Local<TweenRunner>().KillAll(target.GetHandle());
}

int Tweens::Count() {
    return Engine::Local<TweenRunner>().Count();
}

}  // namespace Platform
