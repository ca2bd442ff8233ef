#pragma once

#include "game/core/common.h"
#include "uikit/views/ui_base.h"

namespace Tarnmoor::Cheat {

/// The controls of the console's opener, by the kinds at the start of their names.
class CheatView_Base : public Tallowick::UIv2::UIBase {
public:
    void Describe(Fields& fields) override { fields("BTN_CheatOn", BTN_CheatOn); }

    Ref<UI::Button> BTN_CheatOn;
};

/// A hidden spot on the main view that opens the cheat console at a double tap, in development builds.
class CheatView final : public CheatView_Base {
public:
    static constexpr double DOUBLE_TOUCH_INTERVAL = 0.5;  ///< Seconds of game time.

    void OnButtonEvent(Ref<UI::Button> button) override;
    /// A first tap only marks the time; one within half a second of that mark opens the console.
    void Show();
    void Hide();

private:
    double _lastTouchOnBtnTime = 0;  ///< Game time of the last first tap.
};

}  // namespace Tarnmoor::Cheat
