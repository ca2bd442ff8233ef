#pragma once

#include "tests/platform/ui/interface_test.h"
#include "tests/support/drawn_test.h"

namespace Testing {

/// A test that looks at interface pieces drawn in the middle of the screen, in the kit's test colours.
class KitDrawnTest : public DrawnTest {
protected:
    static constexpr Color kCoral = Color::Hex(0xF2765E), kTeal = Color::Hex(0x2A9D8F), kSky = Color::Hex(0x8ECAE6);
    static constexpr Vec2 kMiddle{270, 480};

    /// The pixel of the last picture at (x, y) from the middle of the screen.
    Pixel At(float x, float y) const { return PixelAt(kMiddle + Vec2(x, y)); }
};

}  // namespace Testing
