#pragma once

#include "foundation/common.h"
#include "platform/ui/rect_transform.h"

namespace Tallowick::UI::Util {

/// The sides of the screen that a `SafeAreaFitter` keeps clear of notches and rounded corners.
enum class AreaType { None = 0, Top = 1, Bottom = 2, Vertical = 3, Left = 4, Right = 8, Horizontal = 12 };

/// Anchors an element to the part of the screen that nothing covers: inside it on the chosen sides, or, as an outer
/// fitter, over the strips beyond it. It anchors again whenever the screen or its safe area changes.
class SafeAreaFitter : public Platform::UI::Element {
public:
    void Describe(Fields& fields) override { fields("isOuter", isOuter)("type", type); }
    void OnLateUpdate() override;

private:
    bool Has(AreaType side) const { return (static_cast<int>(type) & static_cast<int>(side)) != 0; }
    void Apply(Vec2 ratioMin, Vec2 ratioMax);

    bool isOuter = false;
    AreaType type = AreaType::Vertical;
    double stampSet = -1;  ///< Unscaled seconds of the last anchoring.
};

}  // namespace Tallowick::UI::Util
