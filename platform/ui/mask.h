#pragma once

#include "platform/scene/scene_object.h"
#include "platform/ui/anchoring.h"

namespace Platform::UI {

/// Cuts what lies below it to its upright rectangle. It costs no draw.
class RectMask final : public Component {
public:
    Insets Padding;  ///< Units taken off the rectangle before it cuts, as a bar that fills up shows only its share.

    void Describe(Fields& fields) override { fields("Padding", Padding); }
    /// What stays visible, in the space of `rect`, which is its own object's.
    Rect Opening(const Rect& rect) const { return Padding.Shrink(rect); }
};

/// Cuts what lies below it to the shape of the graphic beside it. Touches go by its rectangle.
class Mask final : public Component {
public:
    bool ShowGraphic = true;  ///< When false the graphic only gives the shape.

    void Describe(Fields& fields) override { fields("ShowGraphic", ShowGraphic); }
};

}  // namespace Platform::UI
