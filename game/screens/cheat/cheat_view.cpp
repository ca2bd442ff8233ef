/*
 * Turns a double tap on one button into the cheat console; outside development builds the taps and
 * Show do nothing, while Hide goes straight to the console.
 */
#include "game/screens/cheat/cheat_view.h"

#include "app/build_setting.h"
#include "devtools/cheat/cheat_console.h"
#include "game/screens/cheat/cheat_loader.h"

namespace Tarnmoor::Cheat {
namespace {

// Qualified, because the console's own panel is a "CheatView" too.
const RegisterComponent<CheatView> kCheatView("Cheat.CheatView");

using Tallowick::BuildTools::BuildSetting;
using Console = Tallowick::Util::Cheat::CheatManager<ECheatGroup>;

}  // namespace

void CheatView::OnButtonEvent(Ref<UI::Button> button) {
    if (BuildSetting::IS_DEV() && button == BTN_CheatOn) Show();
}

void CheatView::Show() {
    if (!BuildSetting::IS_DEV()) return;
    // With a mark at 10.0, a tap at 10.3 opens the console and one at 10.6 becomes the new mark.
    if (Time::Now() - _lastTouchOnBtnTime > DOUBLE_TOUCH_INTERVAL) {
        _lastTouchOnBtnTime = Time::Now();
        return;
    }
    Console::Instance().Show();
}

void CheatView::Hide() {
    Console::Instance().Hide();
}

}  // namespace Tarnmoor::Cheat
