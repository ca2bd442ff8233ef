#pragma once

#include "platform/ui/control.h"

namespace Platform::UI {

class Toggle;

/// Keeps at most one of the toggles that name it switched on.
class ToggleGroup final : public Component {
public:
    bool AllowNone = false;  ///< A tap may switch off the one that is on.

    void Describe(Fields& fields) override { fields("AllowNone", AllowNone); }
    /// The toggle that is on, or none.
    Ref<Toggle> Selected() const { return selected; }

private:
    friend class Toggle;

    Ref<Toggle> selected;
};

/// A box that a tap ticks and unticks.
class Toggle : public Control {
public:
    Ref<SceneObject> Mark;  ///< Shown while it is on.
    Ref<ToggleGroup> Group;
    Event<bool> Changed;

    void Describe(Fields& fields) override;
    void OnCreate() override { Apply(); }
    void OnPointerClick(const Pointer&) override;

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

private:
    void Apply();

    bool isOn = false;
};

}  // namespace Platform::UI
