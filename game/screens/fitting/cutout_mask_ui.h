#pragma once

#include "platform/ui/image.h"

namespace Tarnmoor {

/// An image that shows only outside the mask above it: a shade over the screen with a hole where the mask lies.
class CutoutMaskUI : public Platform::UI::Image {
public:
    void OnCreate() override { IsCutOut = true; }
};

}  // namespace Tarnmoor
