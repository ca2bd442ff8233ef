#pragma once

#include "foundation/common.h"
#include "platform/ui/button.h"

namespace Tallowick::UI {

/// A button that acts as the finger comes down, at most every half second of real time, paused or not.
class FastButton : public Platform::UI::Button {
public:
    void OnPointerDown(const Platform::UI::Pointer& pointer) override;
    void OnPointerClick(const Platform::UI::Pointer&) override {}

private:
    double sec = 0;  ///< Real seconds of the last time it acted.
};

}  // namespace Tallowick::UI
