#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/references.h"
#include "platform/ui/anchoring.h"

namespace Platform::UI {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Layout;
class LayoutItem;
class Mask;
class RectMask;
class SizeFitter;

/// The rectangle of an interface object. It drives the x and y of the object's local position, which is its pivot.
///
/// Every query first brings the rectangles above it up to date, layouts included, so the answer is always current.
/// Moving the object through its transform sticks: the anchored position follows.
class RectTransform final : public Component {
public:
    /// The interface components beside a rectangle, found once for each change of the hierarchy.
    struct Companions {
        Ref<UI::Canvas> Canvas;
        Ref<CanvasGroup> Group;
        Ref<UI::Control> Control;
        Ref<UI::Graphic> Graphic;
        Ref<UI::Layout> Layout;
        Ref<LayoutItem> Item;
        Ref<SizeFitter> Fitter;
        Ref<UI::Mask> Mask;
        Ref<UI::RectMask> RectMask;
    };

    /// The object's rectangle. An object without one is given one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// The part of the parent that it holds on to, as fractions.
    Rect Anchors() const { return anchoring.Area; }
    void SetAnchors(const Rect& area);
    /// The point it turns and scales about, as fractions of itself. Unless set, it is the middle of the anchors.
    Vec2 Pivot() const { return pivot.value_or(anchoring.Area.Center()); }
    void SetPivot(Vec2 fractions);
    /// Where the pivot is at an anchored position of zero, in the parent's space.
    Vec2 AnchorPoint();
    /// From the anchors to the pivot, in the parent's units.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 value);
    /// Its width and height in its own units.
    Vec2 Size() { return LocalRect().Size(); }
    void SetSize(Vec2 value);
    /// How much larger it is than the part of its parent that its anchors span, in the parent's units.
    Vec2 SizeDelta() {
        Resolve();
        return extraSize;
    }
    void SetSizeDelta(Vec2 value);
    /// Makes it cover exactly `area` of its parent, in fractions.
    void Cover(const Rect& area);

    /// In its own space, where the pivot is the origin.
    const Rect& LocalRect();
    /// Bottom left, top left, top right, bottom right. On an overlay canvas the world is the screen, in pixels.
    std::array<Vec3, 4> WorldCorners();
    /// The upright rectangle around the world corners.
    Rect WorldRect();
    /// A point of the screen in its own space, and whether it lies inside. For overlay canvases.
    Vec2 ToLocal(Vec2 screenPoint);
    bool Contains(Vec2 screenPoint);

    Ref<RectTransform> Parent();
    /// The rectangles of the active children, in drawing order.
    const std::vector<Ref<RectTransform>>& Children();
    const Companions& Beside();

    /// Says that the size it wants, or the way it arranges its children, has changed.
    void InvalidateLayout();
    /// Places whatever has changed in and below it, as the layout phase of every frame does.
    void UpdateLayout();

    Event<> Resized;  ///< Also raised when it is first laid out.

private:
    friend class Layout;

    void Resolve();
    /// These three take the parent as up to date.
    void Refresh();
    void Place();
    void Settle();
    void Survey();
    void Reshaped();
    void Resize(Vec2 value);
    Rect AnchorBox() const;

    Anchoring anchoring;
    std::optional<Vec2> pivot;
    Insets margin;  ///< Taken off the parent before the anchors apply.
    Vec2 position;
    Vec2 extraSize;  ///< On top of what the anchors span.

    Rect rect;
    Vec2 placedAt;  ///< The local position it last gave the transform; any other was set from outside.
    std::optional<Vec2> announcedSize;
    Ref<RectTransform> parent;
    std::vector<Ref<RectTransform>> children;
    Companions companions;
    Ref<Component> newestComponent;  ///< While this stays the same, no companion was added.
    std::uint32_t surveyedVersion = 0;
    bool wasGiven = false;      ///< By `Of`.
    bool needsLayout = true;    ///< Its fitter and its layout have to run.
    bool needsSettling = true;  ///< Something in or below it has to be placed.
};

/// Base of the components that work on their object's rectangle.
class Element : public Component {
public:
    RectTransform& GetRect() const {
        if (!rectangle) rectangle = RectTransform::Of(Object());
        return *rectangle;
    }

private:
    mutable Ref<RectTransform> rectangle;
};

/// The component behind `reference` if it exists and is enabled, or null.
template <class T>
T* IfEnabled(const Ref<T>& reference) {
    return reference && reference->IsEnabled() ? reference.Get() : nullptr;
}

}  // namespace Platform::UI
