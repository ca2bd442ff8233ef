#pragma once

#include "platform/ui/control.h"

namespace Platform::UI {

/// Does something when it is tapped.
class Button : public Control {
public:
    std::vector<MethodCall> OnClick;  ///< Authored; called before `Clicked` is raised.
    Event<> Clicked;

    void Describe(Fields& fields) override;
    void OnPointerClick(const Pointer&) override;

    /// Does what a tap does, whether or not the button is usable.
    void Click();
};

}  // namespace Platform::UI
