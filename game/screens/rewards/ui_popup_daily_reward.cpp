/*
 * Shows the rewards as rows and pays the one that is due, once per calendar day. Opening stops
 * early if today is claimed; otherwise a refresh works out the due row from the saved index and
 * hands each row its state. A tap then goes to the row, which pays, saves the new index and the
 * time under the popup's keys, and opens the result popup. Those two saved values are what links
 * one day to the next.
 */
#include "game/screens/rewards/ui_popup_daily_reward.h"

#include "game/core/managers/sound_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "platform/base/date_format.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ListItemDailyItem> kListItemDailyItem;
const RegisterComponent<UIPopupDailyReward> kUIPopupDailyReward;

constexpr float kClaimSoundDelay = 0.5f;  ///< Seconds, so that it rings as the reward shows.

}  // namespace

void ListItemDailyItem::Describe(Fields& fields) {
    fields("button", button)("image", image)("text", text)("receivedImage", receivedImage)("backImage", backImage);
    fields("lockCover", lockCover)("itemInfo", itemInfo)("isReceived", isReceived);
}

void ListItemDailyItem::UpdateItem(const RewardItemInfo& item, bool received, bool canReceive, bool todayReward) {
    itemInfo = item;
    isReceived = received;
    text->SetText(fmt::format("x {}", item.Amount));
    backImage->SetEnabled(todayReward);
    // The due row takes its look from `canReceive` alone; the popup passes `received` as false for
    // it even after the claim. The other rows are ticked if they come before it and locked if
    // after.
    if (todayReward) {
        lockCover->SetActive(false);
        button->Interactable = canReceive;
        receivedImage->SetEnabled(!canReceive);
    } else {
        lockCover->SetActive(!isReceived);
        button->Interactable = false;
        receivedImage->SetEnabled(isReceived);
    }
}

void ListItemDailyItem::Receive() {
    // A second tap in the same frame, before the button has dulled, finds the day claimed.
    if (!UIPopupDailyReward::IsClaimableToday()) return;

    SoundManager::Instance()->PlaySoundUIWithDelay("summon", kClaimSoundDelay);
    GameManager& hub = *GameManager::Instance();
    if (itemInfo.Type == CurrencyType::Gem) {
        hub.AdjustGem(itemInfo.Amount);
    } else {
        hub.AdjustMoney(itemInfo.Amount);
        // In the same commit as the day's mark, so that the one is never saved without the other.
        hub.SaveGameData();
    }
    receivedImage->SetEnabled(true);
    backImage->SetEnabled(false);
    button->Interactable = false;

    Preferences& prefs = Prefs();
    prefs.SetInt(UIPopupDailyReward::kDayCountKey, prefs.GetInt(UIPopupDailyReward::kDayCountKey, -1) + 1);
    prefs.SetString(UIPopupDailyReward::kLastClaimKey,
                    FormatDate(Time::LocalNow(), UIPopupDailyReward::kClaimTimeFormat));
    prefs.Flush();
    UIManager::Instance()->uiMainView->OpenPopupResult(image->GetSprite(), itemInfo.Amount);
}

void UIPopupDailyReward::Describe(Fields& fields) {
    UIPopupBase::Describe(fields("dailyItemList", dailyItemList));
}

void UIPopupDailyReward::Open() {
    if (!IsClaimableToday()) return;
    UIPopupBase::Open();
    Refresh();
}

void UIPopupDailyReward::Refresh() const {
    const bool canReceive = IsClaimableToday();
    // The stored value is the index of the last claim. With 7 rows, a stored 6 and a claim open
    // give 7, which wraps to row 0. Once claimed, the index itself is used, so the row just paid
    // stays the due one. The second remainder below keeps a negative count in range: -1 becomes 6.
    const int claims = Prefs().GetInt(kDayCountKey, -1) + (canReceive ? 1 : 0);
    const int days = static_cast<int>(dailyItemList.size());
    const int today = days > 0 ? (claims % days + days) % days : 0;
    const std::vector<RewardItemInfo>& rewards = GameManager::Instance()->DailyRewardItemList;
    for (int i = 0; i < days; ++i) dailyItemList[i]->UpdateItem(rewards.at(i), i < today, canReceive, i == today);
}

bool UIPopupDailyReward::IsClaimableToday() {
    const std::optional<DateTime> lastClaim = ParseDate(Prefs().GetString(kLastClaimKey), kClaimTimeFormat);
    // Whole dates are compared, not 24 hours: after a claim at 23:59 the next can follow at 00:00.
    return !lastClaim || Time::LocalNow().Date() > lastClaim->Date();
}

}  // namespace Tarnmoor
