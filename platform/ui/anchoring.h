#pragma once

#include "platform/base/fields.h"

namespace Platform::UI {

/// One of nine places in a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as fractions of the rectangle, from its bottom left.
constexpr Vec2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3, row = index / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// The point at `fractions` of the way across `rect`.
inline Vec2 PointIn(const Rect& rect, Vec2 fractions) {
    return rect.Min + rect.Size() * fractions;
}

/// Room left free inside the edges of a rectangle. Written as one number, [sides, ends] or [left, top, right, bottom].
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)}; }
};

/// The part of its parent that a rectangle holds on to, as fractions: a point, a line or an area.
/// Written as an `Alignment`, "Fill", an edge such as "TopEdge", "Row", "Column", or the list of its two corners.
struct Anchoring {
    Rect Area{Vec2(0.5f), Vec2(0.5f)};

    static Anchoring At(Alignment place) { return {{FractionsOf(place), FractionsOf(place)}}; }
    static Anchoring Fill() { return {{Vec2(0), Vec2(1)}}; }
};

}  // namespace Platform::UI

namespace Platform {

template <>
struct Codec<UI::Insets> {
    static void Read(const Json& json, UI::Insets& value, const ReadContext&);
};

template <>
struct Codec<UI::Anchoring> {
    static void Read(const Json& json, UI::Anchoring& value, const ReadContext&);
};

}  // namespace Platform
