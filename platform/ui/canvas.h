#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform::UI {

enum class CanvasMode {
    Overlay,  ///< Covers the screen, over everything else. World space below it is pixels from the bottom left.
    World,    ///< Stands in the scene with the size of its rectangle, and takes no touches.
};

/// Scales the overlay canvas beside it, so that one design suits every screen. Without it a unit is a pixel.
class CanvasScaler final : public Component {
public:
    Vec2 ReferenceSize{1080, 1920};  ///< The screen that the canvas was designed for.
    /// 0 keeps the reference width, 1 the reference height. Without it the whole reference size is always in view.
    std::optional<float> Match;

    void Describe(Fields& fields) override { fields("ReferenceSize", ReferenceSize)("Match", Match); }
    /// Pixels to a unit.
    float ScaleFor(Vec2 screenSize) const;
};

/// The top of a tree of interface objects, which are drawn in hierarchy order.
/// A canvas inside another is an ordinary rectangle with a sort order of its own, and no group or mask above it
/// fades or cuts it.
class Canvas final : public Element {
public:
    CanvasMode Mode = CanvasMode::Overlay;
    int SortOrder = 0;  ///< A higher one lies on top; among equals, the one enabled later.

    void Describe(Fields& fields) override { fields("Mode", Mode)("SortOrder", SortOrder); }
    void OnEnable() override;
    void OnDisable() override;

    /// The outermost canvas that it lies in, or itself.
    Canvas& Root();
    bool IsRoot() { return &Root() == this; }
    bool IsOverlay() { return Root().Mode == CanvasMode::Overlay; }
    /// Pixels to a unit on an overlay; 1 in the world.
    float ScaleFactor();

private:
    friend class RectTransform;

    /// Puts the transform in the middle of the screen and returns the screen in the canvas's units.
    Rect CoverScreen();

    Ref<CanvasScaler> scaler;
};

}  // namespace Platform::UI
