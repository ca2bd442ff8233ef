/*
 * Builds the jobs that drive a transform's position, rotation or scale, or a colour, from a start
 * to an end. Each call operator checks its target, reads the present value when no start is given,
 * and makes the job whose constructor matches the values. Nothing here moves or colours the
 * target: the jobs write later, when their Set methods are called. A gone target or point throws
 * before a job exists, so a failed call leaves nothing to run.
 */
#include "foundation/tweening/tween_jobs.h"

namespace Tallowick::Util::TweenUtil {
namespace {

template <class Job, class... Values>
std::shared_ptr<ITweenJob> Make(Values&&... values) {
    return std::make_shared<Job>(std::forward<Values>(values)...);
}

/// The world position of `from`. Throws when it has gone.
Vec3 PositionOf(const Ref<Component>& from) {
    if (!from) throw Error("TweenUtil : form is null");
    return from->GetTransform().Position();
}

/// The rotation that faces `point` from `position`.
Quat Facing(const Vec3& position, const Vec3& point) {
    return LookRotation(point - position, kUp);
}

}  // namespace

Ref<Transform> TransformOf(Ref<Component> to) {
    if (!to) throw Error("TweenUtil : to is null");
    return to->GetTransform();
}

std::shared_ptr<ITweenJob> PositionJobs::operator()(Ref<Component> to, Ref<Component> from) const {
    // The target is checked in a statement of its own, so when both components are gone the error
    // is the one about the target.
    const Ref<Transform> transform = TransformOf(to);
    return Make<WorldPositionJob>(transform, transform->Position(), PositionOf(from));
}
std::shared_ptr<ITweenJob> PositionJobs::operator()(Ref<Component> to, const Vec3& end) const {
    const Ref<Transform> transform = TransformOf(to);
    return Make<WorldPositionJob>(transform, transform->Position(), end);
}
std::shared_ptr<ITweenJob> PositionJobs::operator()(Ref<Component> to, const Vec3& start, const Vec3& end) const {
    return Make<WorldPositionJob>(TransformOf(to), start, end);
}

std::shared_ptr<ITweenJob> LocalPositionJobs::operator()(Ref<Component> to, const Vec3& end) const {
    const Ref<Transform> transform = TransformOf(to);
    return Make<LocalPositionJob>(transform, transform->LocalPosition(), end);
}
std::shared_ptr<ITweenJob> LocalPositionJobs::operator()(Ref<Component> to, const Vec3& start, const Vec3& end) const {
    return Make<LocalPositionJob>(TransformOf(to), start, end);
}

std::shared_ptr<ITweenJob> LookAtJobs::operator()(Ref<Component> to, Ref<Component> from) const {
    TransformOf(to);  // the target is checked before the point
    // The point is fixed here as a position, so the turn does not follow `from` if that moves
    // later.
    return (*this)(to, PositionOf(from));
}
std::shared_ptr<ITweenJob> LookAtJobs::operator()(Ref<Component> to, const Vec3& from) const {
    const Ref<Transform> transform = TransformOf(to);
    // The end rotation is worked out from where the target stands now; if it is moved during the
    // turn, it may end up not facing the point.
    return Make<WorldRotationJob>(transform, transform->Rotation(), Facing(transform->Position(), from));
}

std::shared_ptr<ITweenJob> LocalLookAtJobs::operator()(Ref<Component> to, const Vec3& from) const {
    const Ref<Transform> transform = TransformOf(to);
    // Position and point are both taken in the parent's space, so the up direction given to Facing
    // counts as the parent's up here, not the world's.
    return Make<LocalRotationJob>(transform, transform->LocalRotation(), Facing(transform->LocalPosition(), from));
}

namespace {

template <bool IsLocal>
using RotationJob = std::conditional_t<IsLocal, LocalRotationJob, WorldRotationJob>;

template <bool IsLocal>
Quat RotationOf(const Transform& transform) {
    return IsLocal ? transform.LocalRotation() : transform.Rotation();
}

}  // namespace

template <bool IsLocal>
std::shared_ptr<ITweenJob> RotationJobs<IsLocal>::operator()(Ref<Component> to, const Vec3& end) const {
    const Ref<Transform> transform = TransformOf(to);
    // Turning the present rotation into angles selects the constructor that takes the gap straight
    // from the numbers, so the size of `end` matters: from 0, an end of 720 about one axis makes
    // two full turns.
    return Make<RotationJob<IsLocal>>(transform, ToEuler(RotationOf<IsLocal>(*transform)), end);
}
template <bool IsLocal>
std::shared_ptr<ITweenJob> RotationJobs<IsLocal>::operator()(Ref<Component> to, const Vec3& start,
                                                             const Vec3& end) const {
    return Make<RotationJob<IsLocal>>(TransformOf(to), start, end);
}
template <bool IsLocal>
std::shared_ptr<ITweenJob> RotationJobs<IsLocal>::operator()(Ref<Component> to, const Quat& end) const {
    const Ref<Transform> transform = TransformOf(to);
    // Passed on as rotations, the values carry no count of turns; the gap is the difference
    // between the angles that ToEuler reads back from each.
    return Make<RotationJob<IsLocal>>(transform, RotationOf<IsLocal>(*transform), end);
}
template <bool IsLocal>
std::shared_ptr<ITweenJob> RotationJobs<IsLocal>::operator()(Ref<Component> to, const Quat& start,
                                                             const Quat& end) const {
    return Make<RotationJob<IsLocal>>(TransformOf(to), start, end);
}
// The members are defined in this file, so both forms are instantiated here for callers that see
// only the declarations.
template struct RotationJobs<false>;
template struct RotationJobs<true>;

std::shared_ptr<ITweenJob> ScaleJobs::operator()(Ref<Component> to, const Vec3& end) const {
    const Ref<Transform> transform = TransformOf(to);
    return Make<ScaleJob>(transform, transform->LocalScale(), end);
}
std::shared_ptr<ITweenJob> ScaleJobs::operator()(Ref<Component> to, const Vec3& start, const Vec3& end) const {
    return Make<ScaleJob>(TransformOf(to), start, end);
}

namespace {

// Returns its argument so that the check can stand directly before the first use, ahead of reading
// through a null.
const Asset<Material>& Checked(const Asset<Material>& to) {
    if (!to) throw Error("TweenUtil : to is null");
    return to;
}
template <class T>
Ref<T> Checked(Ref<T> to) {
    if (!to) throw Error("TweenUtil : to is null");
    return to;
}

}  // namespace

std::shared_ptr<ITweenJob> ColorJobs::operator()(const Asset<Material>& to, const Color& end) const {
    const Color start = Checked(to)->Color;
    // The job keeps only a weak reference made from `to`, so the material may be released while
    // its tween runs.
    return Make<MaterialColorJob>(to, start, end);
}
std::shared_ptr<ITweenJob> ColorJobs::operator()(const Asset<Material>& to, const Color& start,
                                                 const Color& end) const {
    return Make<MaterialColorJob>(Checked(to), start, end);
}
std::shared_ptr<ITweenJob> ColorJobs::operator()(Ref<SpriteRenderer> to, const Color& end) const {
    const Color start = Checked(to)->Color;
    return Make<SpriteColorJob>(to, start, end);
}
std::shared_ptr<ITweenJob> ColorJobs::operator()(Ref<SpriteRenderer> to, const Color& start, const Color& end) const {
    return Make<SpriteColorJob>(Checked(to), start, end);
}
std::shared_ptr<ITweenJob> ColorJobs::operator()(Ref<UI::Graphic> to, const Color& end) const {
    const Color start = Checked(to)->GetColor();
    return Make<GraphicColorJob>(to, start, end);
}
std::shared_ptr<ITweenJob> ColorJobs::operator()(Ref<UI::Graphic> to, const Color& start, const Color& end) const {
    return Make<GraphicColorJob>(Checked(to), start, end);
}

}  // namespace Tallowick::Util::TweenUtil
