#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "foundation/tweening/tween_util.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"

/// The ready-made tweens and loops of a transform's position, rotation and scale, and of the colour of a material, a
/// sprite or an interface graphic. Each takes its target, then the values (a start where it is given, else the
/// value now), then either `isYoyo` and a duration on scaled game time or a `Params`, and a tween last of all an
/// optional done-callback:
///
///     TweenUtil::TweenPosition(coin, Vec3(0, 2, 0), false, 0.4, [](int) { ... });
///     TweenUtil::LoopScale(badge, Vec3(1.1F), true, 1.0);
///     TweenUtil::TweenColor(image, Color::Hex(0xF2765E), TweenUtil::Params(TimeType::Real));
///
/// Values are taken once, at the call; a gone target throws "TweenUtil : to is null", and one that goes while it
/// runs ends the tween without another write.
namespace Tallowick::Util::TweenUtil {

namespace Detail {

inline bool IsGone(const auto& to) {
    if constexpr (requires { to.expired(); }) {
        return to.expired();
    } else {
        return !to;
    }
}
/// The target, held for the time of one write.
inline auto Hold(const auto& to) {
    if constexpr (requires { to.lock(); }) {
        return to.lock();
    } else {
        return to;
    }
}
/// Writes through a setter or into a plain member.
template <auto Write, class Target, class Value>
void Assign(Target& target, const Value& value) {
    if constexpr (std::is_member_function_pointer_v<decltype(Write)>) {
        (target.*Write)(value);
    } else {
        target.*Write = value;
    }
}

}  // namespace Detail

/// A value of a target, driven in a straight line from `start` to `end`.
template <class Target, class Value, auto Write>
class LineJob final : public ITweenJob {
public:
    LineJob(Target to, Value start, Value end) : to(std::move(to)), start(start), end(end), gap(end - start) {}

    bool IsInvalid() const override { return Detail::IsGone(to); }
    void Set(float ratio) override { Put(start + gap * ratio); }
    void SetStart() override { Put(start); }
    void SetEnd() override { Put(end); }

private:
    void Put(const Value& value) {
        if (const auto target = Detail::Hold(to)) Detail::Assign<Write>(*target, value);
    }

    Target to;
    Value start, end;
    Value gap;  ///< `end` − `start`.
};

/// A rotation of a transform, turned from `start` by a share of `gap`, a change of Euler angles in degrees. Where
/// the angles change on more than one axis the way need not pass through `end`, which the last write puts in place.
template <auto Write>
class TurnJob final : public ITweenJob {
public:
    /// As far as the raw difference of the angles says, so that 350 to 10 turns back through 340 degrees.
    TurnJob(Ref<Transform> to, const Vec3& start, const Vec3& end)
        : to(to), start(FromEuler(start)), end(FromEuler(end)), gap(end - start) {}
    TurnJob(Ref<Transform> to, const Quat& start, const Quat& end)
        : to(to), start(start), end(end), gap(ToEuler(end) - ToEuler(start)) {}

    bool IsInvalid() const override { return !to; }
    void Set(float ratio) override { Detail::Assign<Write>(*to, start * FromEuler(gap * ratio)); }
    void SetStart() override { Detail::Assign<Write>(*to, start); }
    void SetEnd() override { Detail::Assign<Write>(*to, end); }

private:
    Ref<Transform> to;
    Quat start, end;
    Vec3 gap;  ///< Euler degrees.
};

using WorldPositionJob = LineJob<Ref<Transform>, Vec3, &Transform::SetPosition>;
using LocalPositionJob = LineJob<Ref<Transform>, Vec3, &Transform::SetLocalPosition>;
using ScaleJob = LineJob<Ref<Transform>, Vec3, &Transform::SetLocalScale>;
using WorldRotationJob = TurnJob<&Transform::SetRotation>;
using LocalRotationJob = TurnJob<&Transform::SetLocalRotation>;
/// A material is shared, so it is not kept alive for its tween.
using MaterialColorJob = LineJob<std::weak_ptr<Material>, Color, &Material::Color>;
using SpriteColorJob = LineJob<Ref<SpriteRenderer>, Color, &SpriteRenderer::Color>;
using GraphicColorJob = LineJob<Ref<UI::Graphic>, Color, &UI::Graphic::SetColor>;

// How the jobs make themselves, by the values they are given: each of these is one form of a family below.

/// The transform of `to`. Throws when it has gone.
Ref<Transform> TransformOf(Ref<Component> to);

struct PositionJobs {
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, Ref<Component> from) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& start, const Vec3& end) const;
};
struct LocalPositionJobs {
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& start, const Vec3& end) const;
};
/// Turns to face a point, the world's up kept up.
struct LookAtJobs {
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, Ref<Component> from) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& from) const;
};
/// Turns to face a point of the parent's space.
struct LocalLookAtJobs {
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& from) const;
};
/// Euler angles in degrees, or rotations.
template <bool IsLocal>
struct RotationJobs {
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& start, const Vec3& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Quat& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Quat& start, const Quat& end) const;
};
struct ScaleJobs {
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<Component> to, const Vec3& start, const Vec3& end) const;
};
struct ColorJobs {
    std::shared_ptr<ITweenJob> operator()(const Asset<Material>& to, const Color& end) const;
    std::shared_ptr<ITweenJob> operator()(const Asset<Material>& to, const Color& start, const Color& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<SpriteRenderer> to, const Color& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<SpriteRenderer> to, const Color& start, const Color& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<UI::Graphic> to, const Color& end) const;
    std::shared_ptr<ITweenJob> operator()(Ref<UI::Graphic> to, const Color& start, const Color& end) const;
};

/// Nothing: a loop takes no done-callback.
struct NoCallback {};

/// One family of entry points, as tweens or as loops: every form of `Jobs`, with either timing.
template <bool IsLoop, class Jobs>
struct Family {
    using Done = std::conditional_t<IsLoop, NoCallback, DoneCallback>;

    template <class To, class A>
        requires std::invocable<const Jobs&, const To&, const A&>
    Token operator()(const To& to, const A& a, Params args, Done doneCallback = {}) const {
        return Begin(Jobs{}(to, a), std::move(args), std::move(doneCallback));
    }
    template <class To, class A, class B>
        requires std::invocable<const Jobs&, const To&, const A&, const B&>
    Token operator()(const To& to, const A& a, const B& b, Params args, Done doneCallback = {}) const {
        return Begin(Jobs{}(to, a, b), std::move(args), std::move(doneCallback));
    }
    template <class To, class A>
        requires std::invocable<const Jobs&, const To&, const A&>
    Token operator()(const To& to, const A& a, bool isYoyo, double secDuration, Done doneCallback = {}) const {
        return (*this)(to, a, Params::Now(isYoyo, secDuration), std::move(doneCallback));
    }
    template <class To, class A, class B>
        requires std::invocable<const Jobs&, const To&, const A&, const B&>
    Token operator()(const To& to, const A& a, const B& b, bool isYoyo, double secDuration,
                     Done doneCallback = {}) const {
        return (*this)(to, a, b, Params::Now(isYoyo, secDuration), std::move(doneCallback));
    }

private:
    static Token Begin(std::shared_ptr<ITweenJob> job, Params args, Done doneCallback) {
        if constexpr (IsLoop) {
            return Start(true, std::move(job), std::move(args));
        } else {
            return Start(false, std::move(job), std::move(args), std::move(doneCallback));
        }
    }
};

/// Between the world positions of now and `end`, or of `start` and `end`; from a component, to where it stands now.
inline constexpr Family<false, PositionJobs> TweenPosition;
inline constexpr Family<true, PositionJobs> LoopPosition;
inline constexpr Family<false, LocalPositionJobs> TweenLocalPosition;
inline constexpr Family<true, LocalPositionJobs> LoopLocalPosition;
inline constexpr Family<false, LookAtJobs> TweenLookAt;
inline constexpr Family<true, LookAtJobs> LoopLookAt;
inline constexpr Family<false, LocalLookAtJobs> TweenLocalLookAt;
inline constexpr Family<true, LocalLookAtJobs> LoopLocalLookAt;
inline constexpr Family<false, RotationJobs<false>> TweenRotation;
inline constexpr Family<true, RotationJobs<false>> LoopRotation;
inline constexpr Family<false, RotationJobs<true>> TweenLocalRotation;
inline constexpr Family<true, RotationJobs<true>> LoopLocalRotation;
inline constexpr Family<false, ScaleJobs> TweenScale;
inline constexpr Family<true, ScaleJobs> LoopScale;
inline constexpr Family<false, ColorJobs> TweenColor;
inline constexpr Family<true, ColorJobs> LoopColor;

}  // namespace Tallowick::Util::TweenUtil
