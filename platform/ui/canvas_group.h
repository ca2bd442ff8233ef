#pragma once

#include "platform/scene/scene_object.h"

namespace Platform::UI {

/// Fades its object and everything below it, or takes it out of reach.
class CanvasGroup final : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< When false the controls below it do nothing.
    bool BlocksTouches = true;  ///< When false touches go through to whatever lies behind.

    void Describe(Fields& fields) override;
};

}  // namespace Platform::UI
