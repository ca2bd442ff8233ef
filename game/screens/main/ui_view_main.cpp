#include "game/screens/main/ui_view_main.h"

#include "game/world/store_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIViewMain> kUIViewMain;

}  // namespace

void UIViewMain::Describe(Fields& fields) {
    fields("popupResult", popupResult)("nextTargetButton", nextTargetButton)("restaurantButton", restaurantButton);
    fields("loadingProgressBar", loadingProgressBar)("ingredientWaring", ingredientWaring)("wasteWarning",
                                                                                           wasteWarning);
    fields("orderParent", orderParent)("orderList", orderList);
    fields.Method("ShowRestaurantManageButton", this, &UIViewMain::ShowRestaurantManageButton);
    fields.Method("ShowIngredientWarning", this, &UIViewMain::ShowIngredientWarning);
    fields.Method("ShowWasteWarning", this, &UIViewMain::ShowWasteWarning);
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
