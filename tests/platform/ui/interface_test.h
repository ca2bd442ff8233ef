#pragma once

#include "platform/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace Testing {

/// A scene of one overlay canvas, "UI", on which a unit is a pixel of the 540 x 960 screen.
inline std::string OnCanvas(std::string_view children) {
    return fmt::format(R"([{{"name": "UI", "components": {{"Canvas": {{}}}}, "children": [{}]}}])", children);
}

/// Matches a rectangle with these corners.
inline auto Spans(Vec2 min, Vec2 max) {
    return testing::AllOf(testing::Field("Min", &Rect::Min, IsNear(min, 0.05f)),
                          testing::Field("Max", &Rect::Max, IsNear(max, 0.05f)));
}

/// Adds the gestures of a finger.
class InterfaceTest : public EngineTest {
protected:
    static Rect OnScreen(std::string_view path) { return UI::RectTransform::Of(Object(path)).WorldRect(); }

    void Press(Vec2 point) {
        CurrentInput().BeginTouch(point);
        Step();
    }
    void DragTo(Vec2 point, int frames = 5) {
        const Vec2 from = CurrentInput().PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            CurrentInput().MoveTouch(Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
    }
    void Lift() {
        CurrentInput().EndTouch(CurrentInput().PointerPosition());
        Step();
    }
};

}  // namespace Testing
