#pragma once

#include "platform/base/maths.h"

/// What a component implements to hear of touches. A touch goes to the object it hits, or else to the nearest parent
/// with a running component that listens; there, every such component hears of it.
namespace Platform::UI {

/// One finger, in screen pixels from the bottom left.
struct Pointer {
    int Id = 0;
    Vec2 Position;
    Vec2 PressPosition;  ///< Where it came down.
};

/// Hears of a press and of its end.
class IPressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// The finger was lifted, wherever that was, or a parent took it over for a drag.
    virtual void OnPointerUp(const Pointer&) {}
    /// Follows `OnPointerUp` when the finger was lifted over the same object.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~IPressHandler() = default;
};

/// Hears of a finger that has moved further than a tap does.
class IDragHandler {
public:
    virtual void OnDragBegin(const Pointer&) {}
    /// In every frame of the drag, also while the finger rests.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

protected:
    ~IDragHandler() = default;
};

/// Hears of the mouse wheel turning over it.
class IWheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

}  // namespace Platform::UI
