#include "game/screens/main/ui_view_main.h"

#include "game/core/progression/game_manager.h"
#include "game/screens/upgrades/ui_popup_ads.h"
#include "game/screens/upgrades/ui_popup_upgrade.h"
#include "game/screens/upgrades/ui_popup_upgrade_food.h"
#include "game/screens/upgrades/ui_popup_upgrade_table.h"
#include "game/world/store_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIViewMain> kUIViewMain;

}  // namespace

void UIViewMain::Describe(Fields& fields) {
    fields("popupAds", popupAds)("popupUpgradeFood", popupUpgradeFood)("popupUpgradeTable", popupUpgradeTable);
    fields("playerUpgradeButton", playerUpgradeButton)("employeeUpgradeButton", employeeUpgradeButton);
    fields("popupPlayerUpgrade", popupPlayerUpgrade)("popupEmployeeUpgrade", popupEmployeeUpgrade);
    fields("playerReddot", playerReddot)("employeeReddot", employeeReddot)("menuReddot", menuReddot);
    fields("inventoryButton", inventoryButton);
    fields.Method("RefreshUpgradeReddot", this, &UIViewMain::RefreshUpgradeReddot);
    fields("popupResult", popupResult)("nextTargetButton", nextTargetButton)("restaurantButton", restaurantButton);
    fields("loadingProgressBar", loadingProgressBar)("ingredientWaring", ingredientWaring)("wasteWarning",
                                                                                           wasteWarning);
    fields("orderParent", orderParent)("orderList", orderList);
    fields.Method("ShowRestaurantManageButton", this, &UIViewMain::ShowRestaurantManageButton);
    fields.Method("ShowIngredientWarning", this, &UIViewMain::ShowIngredientWarning);
    fields.Method("ShowWasteWarning", this, &UIViewMain::ShowWasteWarning);
}

void UIViewMain::OnCreate() {
    GameManager& hub = *GameManager::Instance();
    hub.OnChangeMoney.Subscribe(this, &UIViewMain::RefreshReddot);
    hub.OnUpgrade.Subscribe(this, &UIViewMain::RefreshUpgradeReddot);
}

void UIViewMain::OnUpdate() {
    if (popupUpgradeFood) SetActiveIfPresent(menuReddot, popupUpgradeFood->CheckReddot());
}

void UIViewMain::OpenPopupAds(std::function<void(ItemType)> callback, const Asset<Sprite>& sprite,
                              ItemType type) const {
    popupAds->SettingData(std::move(callback), sprite, type);
    popupAds->Open();
}

bool UIViewMain::IsPopupAdsOpen() const {
    return popupAds->Object().IsActive();
}

void UIViewMain::OpenPopupUpgradeTable(std::function<void(int)> callback, const Asset<Sprite>& tableImage1,
                                       const Asset<Sprite>& tableImage2, const Asset<Sprite>& tableImage3) const {
    popupUpgradeTable->Open(std::move(callback), tableImage1, tableImage2, tableImage3);
}

void UIViewMain::RefreshReddot(const std::string&) const {
    RefreshUpgradeReddot();
}

void UIViewMain::RefreshUpgradeReddot() const {
    SetActiveIfPresent(playerReddot, popupPlayerUpgrade->CheckReddot());
    SetActiveIfPresent(employeeReddot, popupEmployeeUpgrade->CheckReddot());
}

void UIViewMain::OnStart() {
    ShowRestaurantManageButton(false);
    RefreshOrderList();
}

void UIViewMain::RefreshOrderList() const {
    const std::vector<OrderData>& orders = StoreManager::Instance()->OrderDataList;
    for (std::size_t i = 0; i < orderList.size(); ++i)
        orderList[i]->SetInfo(i < orders.size() ? orders[i].Type : StackType::NONE);
    orderParent->SetActive(std::ranges::any_of(orders, [](const OrderData& order) { return order.Count > 0; }));
}

void UIViewMain::ShowRestaurantManageButton(bool isShow) const {
    if (restaurantButton) restaurantButton->SetActive(isShow);
}

}  // namespace Tarnmoor
