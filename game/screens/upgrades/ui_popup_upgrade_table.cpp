/*
 * Offers three table looks and reports the chosen index through the callback handed to Open.
 * Clicks on a look go straight to Choose, while the gem and video clicks reach it with look 2 only
 * after the payment or the reward. Choose runs the callback first and then closes the popup.
 */
#include "game/screens/upgrades/ui_popup_upgrade_table.h"

#include "game/core/progression/game_manager.h"
#include "game/screens/common/tallowick_core_wrapper.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupUpgradeTable> kUIPopupUpgradeTable;

}  // namespace

void UIPopupUpgradeTable::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("SelectParent", SelectParent)("SelectParent2", SelectParent2)("GemButton", GemButton);
    fields("TableImage1", TableImage1)("TableImage2", TableImage2)("TableImage3", TableImage3);
    fields.Method("OnClickTable1", this, &UIPopupUpgradeTable::OnClickTable1);
    fields.Method("OnClickTable2", this, &UIPopupUpgradeTable::OnClickTable2);
    fields.Method("OnClickTable3", this, &UIPopupUpgradeTable::OnClickTable3);
    fields.Method("OnClickTable3Gem", this, &UIPopupUpgradeTable::OnClickTable3Gem);
    fields.Method("OnClickTable3Ad", this, &UIPopupUpgradeTable::OnClickTable3Ad);
}

void UIPopupUpgradeTable::Open(std::function<void(int)> callback, const Asset<Sprite>& tableImage1,
                               const Asset<Sprite>& tableImage2, const Asset<Sprite>& tableImage3) {
    Open();
    onSetTable = std::move(callback);
    SelectParent->SetActive(true);
    SetActiveIfPresent(SelectParent2, false);
    TableImage1->SetSprite(tableImage1);
    TableImage2->SetSprite(tableImage2);
    TableImage3->SetSprite(tableImage3);
    GemButton->Interactable = GameManager::Instance()->PlayerGem() >= kGemPrice;
}

void UIPopupUpgradeTable::OnClickTable3Gem() {
    if (GameManager::Instance()->PlayerGem() < kGemPrice) return;
    // The price is taken before the callback runs. With exactly 10 gems the purchase goes through,
    // while 9 have already returned above.
    GameManager::Instance()->AdjustGem(-kGemPrice);
    Choose(2);
}

void UIPopupUpgradeTable::OnClickTable3Ad() {
    // The answer comes later, when the popup may be gone, so the lambda holds a Ref and tests it
    // before use. A video without a reward leaves the popup open and nothing chosen.
    TallowickCoreWrapper::ShowRewardVideo(ERewardedPlacement::Table_Upgrade, [self = Ref(this)](bool isRewarded) {
        if (isRewarded && self) self->Choose(2);
    });
}

void UIPopupUpgradeTable::Choose(int look) {
    if (onSetTable) onSetTable(look);
    Close();
}

}  // namespace Tarnmoor
