#include "game/screens/main/ui_view_main.h"

#include "game/screens/pass/ui_popup_level_up.h"
#include "game/screens/pass/ui_popup_pass.h"
#include "game/screens/rewards/ui_popup_daily_reward.h"
#include "game/screens/showcase/ui_popup_new_food.h"
#include "game/screens/story/ui_popup_narrative.h"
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
    fields("popupPass", popupPass)("passButton", passButton)("popupLevelUp", popupLevelUp);
    fields("popupDailyReward", popupDailyReward)("popupNarrative", popupNarrative)("popupNewFood", popupNewFood);
    fields.Method("OpenPopupLevelUp", this, &UIViewMain::OpenPopupLevelUp);
    fields.Method("OpenPopupDailyReward", this, &UIViewMain::OpenPopupDailyReward);
    fields.Method("ShowRestaurantManageButton", this, &UIViewMain::ShowRestaurantManageButton);
    fields.Method("ShowIngredientWarning", this, &UIViewMain::ShowIngredientWarning);
    fields.Method("ShowWasteWarning", this, &UIViewMain::ShowWasteWarning);
}

void UIViewMain::OnCreate() {
    passButton->Clicked.Subscribe(this, [this] { popupPass->Open(); });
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

void UIViewMain::OpenPopupLevelUp() const {
    popupLevelUp->Open();
}

void UIViewMain::OpenPopupDailyReward() const {
    popupDailyReward->Open();
}

void UIViewMain::OpenPopupNarrative(int storyIndex, std::function<void()> callback) const {
    popupNarrative->Open(storyIndex, std::move(callback));
}

void UIViewMain::OpenPopupNewFood(const std::string& foodName, int index, StackType foodType) const {
    popupNewFood->FoodName = foodName;
    popupNewFood->FoodType = foodType;
    popupNewFood->NewFoodIndex = index;
    popupNewFood->Open();
}

void UIViewMain::ShowRestaurantManageButton(bool isShow) const {
    if (restaurantButton) restaurantButton->SetActive(isShow);
}

}  // namespace Tarnmoor
