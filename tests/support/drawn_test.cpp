/*
 * Keeps the picture that a test looks at: Draw replaces `Screen` and PixelAt reads from that copy,
 * so a test must draw again to see a change in the scene.
 */
#include "tests/support/drawn_test.h"

namespace Testing {

const Image& DrawnTest::Draw(std::string_view pictureName) {
    if (!Renderer::Current()) Renderer::StartOffscreen();
    Screen = Renderer::Current()->Screenshot();
    if (const char* folder = std::getenv("TARNMOOR_SCREENSHOTS")) {
        const std::string name = pictureName.empty() ? testing::UnitTest::GetInstance()->current_test_info()->name()
                                                     : std::string(pictureName);
        Screen.SavePng(Path(folder) / fmt::format("{}.png", name));
    }
    return Screen;
}

Pixel DrawnTest::PixelAt(Vec2 point) const {
    // Flooring checks the pixel that the point lies in: 539.5 is tested as 539, and -0.5 as -1,
    // which the cast below would turn into 0.
    if (!Rect{Vec2(0), Vec2(Screen.Size() - 1)}.Contains(glm::floor(point)))
        throw Error("({}, {}) is not on the screen", point.x, point.y);
    return Screen.At(static_cast<int>(point.x), static_cast<int>(point.y));
}

}  // namespace Testing
