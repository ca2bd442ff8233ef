/*
 * Turns the touches and the wheel of a frame into calls on the components that listen. A new
 * finger is hit-tested through the overlay canvases from the top down, and the objects that hear
 * its press and its drag are fixed there and then. Later movement is matched by finger id and goes
 * to those same objects, wherever the finger has got to. A press ends in a click only if no drag
 * began and the finger lifts over the same target.
 */
#include "platform/ui/pointer_router.h"

#include "platform/scene/shorthands.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace Platform::UI {
namespace {

/// A finger that moves less than this is still tapping.
constexpr float kDragThresholdInches = 0.06f;

/// Where a point lies with respect to the masks above an object.
struct Masked {
    // Outside a rect mask further up; this rules out cut-out graphics too.
    bool ByRect = false;
    // Outside the shape of a mask further up; a graphic with `IsCutOut` takes touches only when
    // this is set.
    bool ByShape = false;
};

bool StopsTouch(const RectTransform::Companions& beside, Masked masked) {
    const Graphic* graphic = IfEnabled(beside.Graphic);
    if (masked.ByRect || masked.ByShape != (graphic && graphic->IsCutOut)) return false;
    const Control* control = IfEnabled(beside.Control);
    return (graphic && graphic->BlocksTouches) || (control && control->TakesTouches());
}

// Searches depth first, the last child before the first and children before the object itself, so
// what is drawn later wins. A point outside the rectangle does not end the search, because
// children may stick out of their parent.
RectTransform* HitIn(RectTransform& rect, Vec2 point, Masked masked) {
    const RectTransform::Companions& beside = rect.Beside();
    if (const CanvasGroup* group = IfEnabled(beside.Group); group && !group->BlocksTouches) return nullptr;

    // The object's own masks count for its children only; it is itself judged by `masked`, the
    // state from above.
    Masked below = masked;
    if (const RectMask* clip = IfEnabled(beside.RectMask)) {
        below.ByRect |= !rect.Contains(point) || !clip->Opening(rect.LocalRect()).Contains(rect.ToLocal(point));
    }
    below.ByShape |= IfEnabled(beside.Mask) && !rect.Contains(point);
    const std::vector<Ref<RectTransform>>& children = rect.Children();
    for (std::size_t i = children.size(); i-- > 0;) {
        // A nested canvas is not entered from here: `HitAt` starts a walk of its own at each
        // overlay canvas in the stack.
        if (children[i]->Beside().Canvas) continue;
        if (RectTransform* hit = HitIn(*children[i], point, below)) return hit;
    }
    // A mask that does not show is a hole, not a lid.
    if (const Mask* mask = IfEnabled(beside.Mask); mask && !mask->ShowGraphic && !beside.Control) return nullptr;
    return StopsTouch(beside, masked) && rect.Contains(point) ? &rect : nullptr;
}

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// `object` or its nearest parent that has a `Handler`.
template <class Handler>
Ref<SceneObject> Listener(Ref<SceneObject> object) {
    // A component that is not running does not count, so the touch passes on to the parent. The
    // result is empty when nobody up to the root listens.
    const auto listens = [](const auto& component) { return AsRunning<Handler>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), listens)) object = object->Parent();
    return object;
}

template <class Handler, class Parameter, class Argument>
void Tell(Ref<SceneObject> object, void (Handler::*hook)(Parameter), const Argument& argument) {
    // The object and the count are tested again at each step, because a hook may add or remove
    // components or destroy the object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsRunning<Handler>(*object->Components()[i])) {
            Guarded([&] { (handler->*hook)(argument); });
        }
    }
}

}  // namespace

PointerRouter& PointerRouter::Current() {
    return Engine::Local<PointerRouter>();
}

PointerRouter::PointerRouter() {
    Engine::Current().On(Phase::Input).Subscribe(this, &PointerRouter::Route);
}

Ref<SceneObject> PointerRouter::HitAt(Vec2 screenPoint) {
    const std::vector<Ref<Canvas>>& canvases = CanvasStack::Current().BottomToTop();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        // The hit test takes world units for screen pixels, which holds for overlay canvases only.
        if (!canvases[i]->IsOverlay()) continue;
        if (const RectTransform* hit = HitIn(canvases[i]->GetRect(), screenPoint, {})) return hit->Object();
    }
    return {};
}

Ref<SceneObject> PointerRouter::PressTargetAt(Vec2 screenPoint) const {
    return IsEnabled ? Listener<IPressHandler>(HitAt(screenPoint)) : nullptr;
}

void PointerRouter::Route() {
    if (!IsEnabled) {
        // Pressed objects still get their up call and drags their end. Fingers that stay down are
        // then unknown, and `Follow` ignores them until they come down anew.
        for (const Gesture& gesture : gestures) End(gesture, false);
        gestures.clear();
        return;
    }
    const Input& input = CurrentInput();
    for (const Touch& touch : input.Touches()) Follow(touch);
    if (input.ScrollDelta() != Vec2(0)) {
        Tell(Listener<IWheelHandler>(HitAt(input.PointerPosition())), &IWheelHandler::OnWheel, input.ScrollDelta());
    }
}

void PointerRouter::Follow(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began) return Begin(touch);
    const auto gesture = std::ranges::find(gestures, touch.Id, [](const Gesture& known) { return known.Finger.Id; });
    if (gesture == gestures.end()) return;
    gesture->Finger.Position = touch.Position;
    // The last position is moved to before the end is handled, so a finger that passes the
    // threshold in its final frame gives a drag and no click.
    Move(*gesture);
    if (touch.Phase != TouchPhase::Ended) return;
    End(*gesture, true);
    gestures.erase(gesture);
}

void PointerRouter::Begin(const Touch& touch) {
    const Ref<SceneObject> hit = HitAt(touch.Position);
    // The two listeners may differ: an object inside a scroll view can take the press while the
    // view takes the drag.
    const Gesture gesture{
        {touch.Id, touch.Position, touch.Position}, Listener<IPressHandler>(hit), Listener<IDragHandler>(hit)};
    // A control answers to one finger at a time.
    const auto isRival = [&](const Gesture& other) {
        // Empty listeners are not compared, so two fingers over nothing are no rivals. A refused
        // finger is ignored until it is lifted.
        return (gesture.Pressed && other.Pressed == gesture.Pressed) ||
               (gesture.Dragged && other.Dragged == gesture.Dragged);
    };
    if (std::ranges::any_of(gestures, isRival)) return;
    gestures.push_back(gesture);
    Tell(gesture.Pressed, &IPressHandler::OnPointerDown, gesture.Finger);
}

void PointerRouter::Move(Gesture& gesture) {
    const Pointer& finger = gesture.Finger;
    if (!gesture.IsDragging) {
        // At 400 dpi this is 24 pixels. The floor of 160 dpi keeps it at 9.6 or more when the
        // device reports a low value or zero.
        const float threshold = kDragThresholdInches * std::max(CurrentDevice().Dpi, 160.f);
        if (!gesture.Dragged || glm::distance(finger.Position, finger.PressPosition) < threshold) return;
        gesture.IsDragging = true;
        if (gesture.Pressed != gesture.Dragged) {
            // Clearing `Pressed` keeps `End` from sending a second up call or a click. When one
            // object hears both, it stays pressed until the finger lifts.
            Tell(std::exchange(gesture.Pressed, nullptr), &IPressHandler::OnPointerUp, finger);
        }
        Tell(gesture.Dragged, &IDragHandler::OnDragBegin, finger);
    }
    Tell(gesture.Dragged, &IDragHandler::OnDrag, finger);
}

void PointerRouter::End(const Gesture& gesture, bool mayClick) const {
    // Decided before the up call, whose hook may move or hide the target.
    const bool isClick =
        mayClick && !gesture.IsDragging && gesture.Pressed && PressTargetAt(gesture.Finger.Position) == gesture.Pressed;
    Tell(gesture.Pressed, &IPressHandler::OnPointerUp, gesture.Finger);
    if (isClick) Tell(gesture.Pressed, &IPressHandler::OnPointerClick, gesture.Finger);
    if (gesture.IsDragging) Tell(gesture.Dragged, &IDragHandler::OnDragEnd, gesture.Finger);
}

}  // namespace Platform::UI
