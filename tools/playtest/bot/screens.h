#pragma once

#include <span>

#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/button.h"
#include "tools/playtest/bot/finger.h"

namespace Playtest {

/// The popups that are open, in the order of the scene. The bot asks for them many times between two frames, and the
/// scene is looked over only at the first: a tap takes effect in the next frame, so nothing opens in between.
inline std::span<const Ref<UIPopupBase>> OpenPopups() {
    struct Seen {
        std::int64_t Frame = -1;
        std::vector<Ref<UIPopupBase>> Popups;
    };
    Seen& seen = Engine::Local<Seen>();
    if (seen.Frame != Time::Frame()) {
        seen.Frame = Time::Frame();
        seen.Popups = CurrentScene().FindAll<UIPopupBase>();
    }
    return seen.Popups;
}

/// The popup of that type that is open and takes taps.
template <class Popup>
Ref<Popup> OpenPopup() {
    for (const Ref<UIPopupBase>& open : OpenPopups()) {
        if (auto* popup = dynamic_cast<Popup*>(open.Get())) return popup->IsClosing() ? nullptr : Ref<Popup>(popup);
    }
    return nullptr;
}

/// Taps the first of the controls that can be tapped.
inline bool TapAny(Finger& finger, std::span<const Ref<UI::Button>> controls) {
    return std::ranges::any_of(controls,
                               [&](const Ref<UI::Button>& control) { return control && finger.Tap(*control); });
}

}  // namespace Playtest
