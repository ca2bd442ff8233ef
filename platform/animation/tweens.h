#pragma once

#include <optional>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/scene/transform.h"

namespace Platform {

enum class RotateMode {
    Shortest,   ///< To the given angles, the short way round.
    FullAngle,  ///< To the given angles, through every degree between; more than one turn is allowed.
    Add,        ///< By the given angles, about the object's own axes.
};

enum class PathType { Linear, CatmullRom };

/// The ways to start a tween. Each goes from the value it finds at its first step, which follows any delay:
///
///     Tweens::Scale(panel, Vec3(0), 0.1f).SetEase(Ease::InBack).OnComplete(this, [this] { SetActive(false); });
namespace Tweens {

/// Calls `apply` with the eased fraction of the way, for as long as `target` lives.
Tween Run(Ref<const Referable> target, float seconds, std::function<void(float)> apply);

/// Any number, vector or colour that `get` reads and `set` writes.
template <class T>
Tween Value(Ref<const Referable> target, std::invocable auto get, std::invocable<T> auto set, T to, float seconds) {
    return Run(target, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : LerpUnclamped(*from, to, t));
    });
}

/// A property of the target: `Tweens::Property(image, &Image::Tint, &Image::SetTint, kClear, 0.2f)`.
template <class Target, class Getter, class Setter, class T>
Tween Property(Target& target, Getter get, Setter set, T to, float seconds) {
    return Value(
        target, [&target, get] { return std::invoke(get, target); },
        [&target, set](const T& value) { std::invoke(set, target, value); }, to, seconds);
}

/// A plain member of the target: `Tweens::Member(sprite, &SpriteRenderer::Tint, kWhite, 0.2f)`.
template <class Target, class Class, class T>
Tween Member(Target& target, T Class::*member, std::type_identity_t<T> to, float seconds) {
    return Property(
        target, member, [member](Target& of, const T& value) { of.*member = value; }, to, seconds);
}

Tween Move(Transform& target, const Vec3& to, float seconds);
Tween LocalMove(Transform& target, const Vec3& to, float seconds);
/// One coordinate (0 is x) of the local position; the others stay free.
Tween LocalMoveAlong(Transform& target, int axis, float to, float seconds);
Tween Rotate(Transform& target, const Vec3& angles, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& target, const Vec3& angles, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Scale(Transform& target, const Vec3& to, float seconds);

/// Moves to `to` in `count` arcs, each `height` above the straight line.
Tween Jump(Transform& target, const Vec3& to, float height, int count, float seconds);
/// Shakes the scale by up to `punch`, `vibrato` swings a second, dying away to where it began. `elasticity`, from 0
/// to 1, is how far it swings to the other side.
Tween PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Moves from where it stands through `points`, covering equal lengths in equal parts of the way.
/// A curve is made of `resolution` straight pieces from one point to the next.
Tween Path(Transform& target, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear,
           int resolution = 10);

bool IsRunning(Ref<const Referable> target);
/// Ends the target's tweens where they stand.
void Kill(Ref<const Referable> target);
/// Of all targets.
int Count();

}  // namespace Tweens
}  // namespace Platform
