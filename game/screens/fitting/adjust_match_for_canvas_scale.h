#pragma once

#include "game/core/common.h"
#include "platform/ui/canvas.h"

namespace Tarnmoor {

/// Lets a tall phone keep the interface's height and a wide one its width, whenever the screen's shape changes.
class AdjustMatchForCanvasScale : public Component {
public:
    void Describe(Fields& fields) override { fields("canvasScaler", canvasScaler); }
    void OnCreate() override;

    /// The scaler's match for a screen of `width` × `height` pixels.
    static float MatchFor(float width, float height);

private:
    void Adjust() const;

    Ref<UI::CanvasScaler> canvasScaler;
};

}  // namespace Tarnmoor
