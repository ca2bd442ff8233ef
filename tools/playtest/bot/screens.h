#pragma once

#include <span>

#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/button.h"
#include "tools/playtest/bot/finger.h"

namespace Playtest {

/// The popup of that type that is open and takes taps.
template <class Popup>
Ref<Popup> OpenPopup() {
    const Ref<Popup> popup = CurrentScene().FindFirst<Popup>();
    return popup && !popup->IsClosing() ? popup : nullptr;
}

/// Taps the first of the controls that can be tapped.
inline bool TapAny(Finger& finger, std::span<const Ref<UI::Button>> controls) {
    return std::ranges::any_of(controls,
                               [&](const Ref<UI::Button>& control) { return control && finger.Tap(*control); });
}

}  // namespace Playtest
