/*
 * Writes each mission's price in the game's money format whenever a refresh is asked for, directly
 * or by the name it is registered under.
 */
#include "game/screens/rewards/ui_popup_reputation.h"

#include "game/core/progression/game_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ListItemReputationRank> kListItemReputationRank;
const RegisterComponent<ListItemReputationMission> kListItemReputationMission;
const RegisterComponent<UIPopupReputation> kUIPopupReputation;

}  // namespace

void ListItemReputationMission::UpdateItem() const {
    priceText->SetText(GameManager::GetFormattedMoney(price));
}

void UIPopupReputation::Describe(Fields& fields) {
    fields("listItemReputationRank", listItemReputationRank)("reputationScoreText", reputationScoreText);
    fields("listItemReputationMission", listItemReputationMission).Method("Refresh", this, &UIPopupReputation::Refresh);
}

void UIPopupReputation::Refresh() const {
    // Touches only the missions; the ranks and the score text are left as they are.
    for (const Ref<ListItemReputationMission>& mission : listItemReputationMission) mission->UpdateItem();
}

}  // namespace Tarnmoor
