#pragma once

#include "platform/render/renderer.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// Matches a pixel whose channels all lie within `tolerance` of 255ths of `expected`.
MATCHER_P2(HasColor, expected, tolerance, "") {
    const glm::ivec4 difference = glm::abs(glm::ivec4(arg) - glm::ivec4(ToPixel(expected)));
    *result_listener << "which is " << testing::PrintToString(glm::ivec4(arg));
    return glm::all(glm::lessThanEqual(difference, glm::ivec4(tolerance)));
}
inline auto HasColor(const Color& expected) {
    return HasColor(expected, 3);
}

/// An engine test that can look at the screen. Nothing is drawn until it does.
class DrawnTest : public EngineTest {
protected:
    /// Draws the scene as it stands, and keeps the picture in `Screen`.
    /// With TARNMOOR_SCREENSHOTS set to a folder, it is also saved there under `pictureName`, or else the test's name.
    const Image& Draw(std::string_view pictureName = {});

    /// The pixel of the last picture at a screen point, or where the main camera sees a point of the world.
    Pixel PixelAt(Vec2 point) const;
    Pixel PixelOver(const Vec3& point) const { return PixelAt(Camera::Main()->WorldToScreenPoint(point)); }
    /// What the last picture cost.
    static FrameStats Stats() { return Renderer::Current()->Stats(); }

    Image Screen;
};

}  // namespace Testing
