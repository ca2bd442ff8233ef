#pragma once

#include "platform/ui/control.h"

namespace Platform::UI {

/// Lets a finger or the wheel move a large rectangle behind a small one. A flick coasts, and the ends are elastic.
/// A `RectMask` on the viewport hides what lies outside.
class ScrollView : public Control, public IDragHandler, public IWheelHandler {
public:
    Ref<RectTransform> Content;  ///< Its parent is the viewport.
    bool Horizontal = false;
    bool Vertical = true;
    float Friction = 2.5f;  ///< Coasting slows by a factor of e this many times a second.
    Vec2 Velocity;          ///< Of the content, in units a second.
    Event<Vec2> Scrolled;   ///< After a frame in which the content moved, with the new normalised position.

    ScrollView() { Feedback = false; }

    void Describe(Fields& fields) override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const Pointer&) override { Velocity = Vec2(0); }
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { isDragging = false; }
    void OnWheel(Vec2 notches) override;

    RectTransform& Viewport() const { return *Content->Parent(); }
    bool IsDragging() const { return isDragging; }
    /// 0 with the content's left or bottom end in view, 1 with its right or top end.
    Vec2 NormalizedPosition() const;
    /// Also stops the coasting.
    void SetNormalizedPosition(Vec2 fractions);

private:
    /// The anchored positions at which the content leaves no gap in the viewport.
    Rect Travel() const;
    /// Moves the content, along the axes that scroll.
    void MoveContent(Vec2 position) const;
    void Coast(float seconds);

    bool isDragging = false;
    Vec2 grip;  ///< From the finger to the content's anchored position.
    Vec2 lastPosition;
};

}  // namespace Platform::UI
