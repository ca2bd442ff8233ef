#pragma once

#include <vector>

#include "platform/scene/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer.h"

namespace Platform::UI {

/// Hands each touch to the top-most interface object under it, at the start of the frame.
class PointerRouter : public Referable {
public:
    /// While false no touch is delivered, and those under way end without a click.
    bool IsEnabled = true;

    static PointerRouter& Current();

    PointerRouter();

    /// The top-most object that stops a touch at `screenPoint`, or none.
    static Ref<SceneObject> HitAt(Vec2 screenPoint);
    /// The object that a touch there would press: the hit one or a parent of it. None while switched off.
    Ref<SceneObject> PressTargetAt(Vec2 screenPoint) const;

private:
    /// A finger that is down, and who hears of it.
    struct Gesture {
        Pointer Finger;
        Ref<SceneObject> Pressed;
        Ref<SceneObject> Dragged;
        bool IsDragging = false;
    };

    void Route();
    void Follow(const Touch& touch);
    void Begin(const Touch& touch);
    static void Move(Gesture& gesture);
    void End(const Gesture& gesture, bool mayClick) const;

    std::vector<Gesture> gestures;
};

}  // namespace Platform::UI
