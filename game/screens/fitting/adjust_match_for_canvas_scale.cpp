#include "game/screens/fitting/adjust_match_for_canvas_scale.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<AdjustMatchForCanvasScale> kAdjustMatchForCanvasScale;

}  // namespace

void AdjustMatchForCanvasScale::OnCreate() {
    UI::RectTransform::Of(Object()).Resized.Subscribe(this, &AdjustMatchForCanvasScale::Adjust);
    Adjust();
}

float AdjustMatchForCanvasScale::MatchFor(float width, float height) {
    // The shape is taken in single precision and compared in double, so that 1080 × 2700 counts as wider than 0.4.
    const float aspect = width / height;
    if (aspect > 0.5f) return 1;
    return static_cast<double>(aspect) > 0.4 ? 0.8f : 0.6f;
}

void AdjustMatchForCanvasScale::Adjust() const {
    const Vec2 screen(CurrentDevice().ScreenSize);
    if (canvasScaler) canvasScaler->Match = MatchFor(screen.x, screen.y);
}

}  // namespace Tarnmoor
