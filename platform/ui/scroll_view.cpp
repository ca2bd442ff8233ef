/*
 * Scrolls by changing the content's anchored position, within the range that `Travel` derives from
 * the two rectangles. Drags and the wheel move it directly; the late update measures how far it
 * went, turns that into a velocity during a drag, and lets the content coast and spring back
 * afterwards. `Content` needs a parent rectangle, because `Viewport` dereferences it.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/shorthands.h"

namespace Platform::UI {
namespace {

const RegisterComponent<ScrollView> kScrollView;

constexpr float kUnitsPerNotch = 120;
constexpr float kOverpull = 0.35f;     ///< The part of a drag past the end that the content follows.
constexpr float kSpringRate = 14;      ///< Per second.
constexpr float kVelocityUptake = 20;  ///< Per second: how quickly the velocity forgets the earlier part of a drag.
constexpr float kRestSpeed = 5;        ///< Units a second.
constexpr float kRestDistance = 0.5f;

Vec2 Inside(const Rect& travel, Vec2 position) {
    return glm::clamp(position, travel.Min, travel.Max);
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("Content", Content)("Horizontal", Horizontal)("Vertical", Vertical)("Friction", Friction);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // The time step is a divisor below, so a frame of no length is skipped.
    if (!Content || seconds <= 0) return;
    if (!isDragging) Coast(seconds);
    const Vec2 position = Content->AnchoredPosition();
    const Vec2 moved = position - std::exchange(lastPosition, position);
    // At 60 frames a second each frame takes over a third of the new speed. A finger that rests
    // before lifting therefore leaves little to coast with.
    if (isDragging) Velocity = Lerp(Velocity, moved / seconds, kVelocityUptake * seconds);
    if (moved != Vec2(0)) Scrolled.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    isDragging = false;
    Velocity = Vec2(0);
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    if (!Content || !IsUsable()) return;
    isDragging = true;
    Velocity = Vec2(0);
    lastPosition = Content->AnchoredPosition();
    const Vec2 inside = Inside(Travel(), lastPosition);
    // Undoes the overpull, so that content caught while springing back does not jump: 35 units
    // past the end count as 100 units of finger travel, which `OnDrag` turns into 35 again.
    grip = inside + (lastPosition - inside) / kOverpull - Viewport().ToLocal(pointer.Position);
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!isDragging || !Content) return;
    const Vec2 wanted = Viewport().ToLocal(pointer.Position) + grip;
    MoveContent(Lerp(Inside(Travel(), wanted), wanted, kOverpull));
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!Content || !IsUsable()) return;
    // A view that scrolls only sideways also takes the vertical wheel: notches of (0, -1) move the
    // content 120 units to the left.
    const Vec2 step = Vertical ? -notches : Vec2(notches.y - notches.x, 0);
    Velocity = Vec2(0);
    MoveContent(Inside(Travel(), Content->AnchoredPosition() + step * kUnitsPerNotch));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 passed = travel.Max - Content->AnchoredPosition();
    // With a travel from -300 to 0, a position of -75 gives 0.25. An axis without travel gives 0.
    const auto fraction = [&](int axis) { return travel.Size()[axis] > 0 ? passed[axis] / travel.Size()[axis] : 0; };
    return {fraction(0), fraction(1)};
}

void ScrollView::SetNormalizedPosition(Vec2 fractions) {
    Velocity = Vec2(0);
    MoveContent(PointIn(Travel(), 1.f - fractions));
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = Content->LocalRect();
    // Content that is smaller than the viewport rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - content.Size(), Vec2(0));
    // A view from -50 to 50 and content 400 long, both centred, give 150 here and -150 as the
    // lowest. Content 60 long gets the single position 0.
    const Vec2 highest = view.Min + spare * Content->Pivot() - content.Min - Content->AnchorPoint();
    return {highest - glm::max(content.Size() - view.Size(), Vec2(0)), highest};
}

void ScrollView::MoveContent(Vec2 position) const {
    const Vec2 now = Content->AnchoredPosition();
    Content->SetAnchoredPosition({Horizontal ? position.x : now.x, Vertical ? position.y : now.y});
}

void ScrollView::Coast(float seconds) {
    Vec2 position = Content->AnchoredPosition() + Velocity * seconds;
    const Vec2 inside = Inside(Travel(), position);
    for (int axis = 0; axis < 2; ++axis) {
        // Exponential decay makes the spring independent of the frame rate; the last half unit is
        // dropped so that it comes to rest.
        const float beyond = (position[axis] - inside[axis]) * std::exp(-kSpringRate * seconds);
        position[axis] = inside[axis] + (std::abs(beyond) < kRestDistance ? 0 : beyond);
        // Past an end the speed fades at 28 a second in place of `Friction`.
        Velocity[axis] *= std::exp(-(beyond != 0 ? 2 * kSpringRate : Friction) * seconds);
        if (std::abs(Velocity[axis]) < kRestSpeed) Velocity[axis] = 0;
    }
    MoveContent(position);
}

}  // namespace Platform::UI
