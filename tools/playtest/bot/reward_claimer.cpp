#include "tools/playtest/bot/reward_claimer.h"

#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/pass/ui_popup_pass.h"
#include "game/screens/pass/ui_view_pass.h"
#include "game/screens/popups/ui_popup_result.h"
#include "game/screens/rewards/ui_popup_daily_reward.h"
#include "tools/playtest/bot/screens.h"

namespace Playtest {
namespace {

/// Taps the first of the rows' claim buttons that is in view.
template <class Row>
bool TapAClaim(Finger& finger, const std::vector<Ref<Row>>& rows, std::string_view button) {
    for (const Ref<Row>& row : rows) {
        if (!row->IsClaimable()) continue;
        const Ref<SceneObject> control = button.empty() ? Ref(row->Object()) : row->Object().Find(button);
        if (finger.Tap(*control->template GetComponent<UI::Button>())) return true;
    }
    return false;
}

/// The level, and the rewards claimed.
std::pair<int, std::ptrdiff_t> PassStanding() {
    GameManager& hub = *GameManager::Instance();
    const std::optional<std::vector<PassDataItem>>& claims = hub.PassData().DataItemList;
    return {hub.PassLevel(), claims ? std::ssize(*claims) : 0};
}

int Today() {
    return static_cast<int>(Time::LocalNow().UnixSeconds() / (24 * 60 * 60));
}

}  // namespace

bool RewardClaimer::Act(Finger& finger, bool isLookingAround) {
    // Like the rest of the bot, it looks at the screens only now and then: a search of the scene is not free.
    if (isLookingAround) isBusy = OpenPopup<UIPopupPass>() || OpenPopup<UIPopupDailyReward>();
    if (!isLookingAround) {
        // A tap takes a few frames to arrive, in which a touch of the joystick would close what it opens.
        if (isBusy) finger.Lift();
        return isBusy || isOpening;
    }
    isOpening = !isBusy && OpenScreen(finger);
    if (!isBusy) return isOpening;
    // Another popup that has come up over the screen is the bot's to close.
    isBusy = WorkOpenScreen(finger);
    return isBusy;
}

bool RewardClaimer::WorkOpenScreen(Finger& finger) {
    // Each claim shows what it gave over the list; that goes first.
    if (const Ref<UIPopupResult> result = OpenPopup<UIPopupResult>()) return TapAny(finger, result->CloseControls());
    if (const Ref<UIPopupPass> pass = OpenPopup<UIPopupPass>())
        return TapAClaim(finger, pass->Rows(), "Free") || TapAny(finger, pass->CloseControls());
    if (const Ref<UIPopupDailyReward> daily = OpenPopup<UIPopupDailyReward>())
        return TapAClaim(finger, daily->Rows(), {}) || TapAny(finger, daily->CloseControls());
    return false;
}

bool RewardClaimer::OpenScreen(Finger& finger) {
    // Another popup that is in the way is the bot's to close.
    if (!OpenPopups().empty()) return false;
    const Ref<UIViewPass> widget = CurrentScene().FindFirst<UIViewPass>();
    if (widget && widget->Object().Find("Alert")->IsActiveInHierarchy() && PassStanding() != lastPassVisit &&
        finger.Tap(*widget->GetComponent<UI::Button>())) {
        lastPassVisit = PassStanding();
        return true;
    }

    const Ref<UIManager> screens = UIManager::Instance();
    const Ref<SceneObject> daily =
        screens ? screens->uiMainView->Object().Find("Safe/SideButtons/DailyReward") : nullptr;
    if (!daily || !daily->IsActiveInHierarchy() || triedDailyOnDay == Today()) return false;
    triedDailyOnDay = Today();
    return finger.Tap(*daily->GetComponent<UI::Button>());
}

}  // namespace Playtest
