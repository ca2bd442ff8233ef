#pragma once

#include "platform/scene/scene_object.h"

namespace Platform::UI {

/// Cuts what lies below it to its upright rectangle. It costs no draw.
class RectMask final : public Component {};

/// Cuts what lies below it to the shape of the graphic beside it. Touches go by its rectangle.
class Mask final : public Component {
public:
    bool ShowGraphic = true;  ///< When false the graphic only gives the shape.

    void Describe(Fields& fields) override { fields("ShowGraphic", ShowGraphic); }
};

}  // namespace Platform::UI
