/*
 * Shows the price when the offer opens and sends a tap on the buy button to the store, whose
 * answer arrives in `OnBought`. Only a successful purchase changes anything there: the product is
 * applied, the present paid and saved, the main screen's buttons refreshed and the popup closed.
 * The plain offer and the pack buy the same product and differ only in the present.
 */
#include "game/screens/offers/ui_popup_no_ads.h"

#include "app/purchases/payments.h"
#include "game/core/managers/purchase_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupNoAds> kUIPopupNoAds;

using Tallowick::Orvane::IAP_v2::EProductCategory;
using Tallowick::Orvane::IAP_v2::EProductName;
using Tallowick::Orvane::IAP_v2::PurchaseHelper;

}  // namespace

void UIPopupNoAds::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("priceText", priceText)("isAdsPack", isAdsPack)("rewardGem", rewardGem)("rewardMoney", rewardMoney);
    fields.Method("OnClickBuy", this, &UIPopupNoAds::OnClickBuy);
}

void UIPopupNoAds::Open() {
    UIPopupBase::Open();
    const std::string price = PurchaseManager::GetProductPrice(EProductCategory::Nonconsumable, EProductName::NoAds);
    // An empty price becomes a visible text, so the label is never blank.
    priceText->SetText(price.empty() ? "Not found" : price);
}

void UIPopupNoAds::OnClickBuy() {
    // The store answers on a later frame, when the popup may be gone.
    PurchaseHelper::Buy(EProductCategory::Nonconsumable, EProductName::NoAds, [self = Ref(this)](bool isBought) {
        if (self) self->OnBought(isBought);
    });
}

void UIPopupNoAds::OnBought(bool isBought) {
    if (!isBought) return;
    PurchaseManager::Instance()->ApplyProduct(EProductName::NoAds);
    GameManager& hub = *GameManager::Instance();
    isAdsPack ? hub.AdjustGem(rewardGem) : hub.AdjustMoney(rewardMoney);
    hub.SaveGameData();
    // After `ApplyProduct`, because the buttons show until the removal of ads is bought.
    UIManager::Instance()->uiMainView->RefreshAdsButtons();
    Close();
}

}  // namespace Tarnmoor
