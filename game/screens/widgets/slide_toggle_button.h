#pragma once

#include "game/core/common.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// Turns the button beside it into an on/off switch with a sliding knob.
class SlideToggleButton : public Component {
public:
    Event<bool> OnChangeValue;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { OnStateChange(false); }

    bool IsOn() const { return isOn; }
    /// Sets the state without showing or announcing it.
    void Init(bool startsOn) { isOn = startsOn; }
    void OnClick();
    /// Shows the state.
    void OnStateChange(bool playAnimation) const;

private:
    bool isOn = true;
    Ref<UI::Image> backgroundImage;
    Ref<UI::Image> buttonImage;  ///< The knob.
    std::vector<MethodCall> onClick;
};

}  // namespace Tarnmoor
