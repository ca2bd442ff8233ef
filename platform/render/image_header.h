#pragma once

#include <string_view>

#include "platform/base/maths.h"

namespace Platform {

/// What an image file says about itself, read without decoding its pixels.
struct ImageHeader {
    Vec2 Size;                  ///< Pixels.
    Vec4 Border;                ///< Pixels that do not stretch: left, bottom, right, top.
    Vec2 Pivot{0.5f};           ///< Fractions of the size, from the bottom left.
    float PixelsPerUnit = 100;  ///< In the world, a unit is a metre.

    // Both throw a `DataError` for a file that is cut short, is of another kind or has an absurd size.
    static ImageHeader OfPng(std::string_view bytes);
    /// Reads `width`, `height` (or `viewBox`), `data-border`, `data-pivot` and `data-pixels-per-unit` of the root.
    static ImageHeader OfSvg(std::string_view text);
};

}  // namespace Platform
