/*
 * Feeds the order rows and the balance counters of the main view. Both subscribe in OnCreate: a
 * row to food upgrades, so that its icon follows the tier, and a counter to the one balance its
 * type names, whose text it shows as it comes.
 */
#include "game/screens/main/list_items.h"

#include "app/build_setting.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/hud/hud_markers.h"
#include "game/world/store_manager.h"
#include "platform/ui/button.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ListItemOrderInfo> kListItemOrderInfo;
const RegisterComponent<ListItemCurrency> kListItemCurrency;

}  // namespace

void ListItemOrderInfo::OnCreate() {
    GameManager::Instance()->OnFoodUpgrade.Subscribe(this, &ListItemOrderInfo::RefreshFoodIcon);
}

void ListItemOrderInfo::SetInfo(StackType food) {
    const int count = StoreManager::Instance()->OpenOrderCount(food);
    // Set before the refresh, which reads it, and kept for the refreshes that upgrades bring.
    foodType = food;
    RefreshFoodIcon();
    CountText->SetText(std::to_string(count));
    SetActive(count > 0);
}

void ListItemOrderInfo::RefreshFoodIcon() const {
    ShowFoodIcon(*FoodIcon, foodType);
}

void ListItemCurrency::OnCreate() {
    GameManager& hub = *GameManager::Instance();
    (type == CurrencyType::Gem ? hub.OnChangeGem : hub.OnChangeMoney).Subscribe(this, &ListItemCurrency::UpdateText);
}

void ListItemCurrency::OnStart() {
    // A change of nothing makes the hub say what there is.
    GameManager& hub = *GameManager::Instance();
    // This relies on OnCreate having subscribed already, or the answer would go unheard.
    type == CurrencyType::Gem ? hub.AdjustGem(0) : hub.AdjustMoney(0);
    GetComponent<UI::Button>()->Clicked.Subscribe(this, &ListItemCurrency::Cheat);
}

void ListItemCurrency::Cheat() {
    if (!Tallowick::BuildTools::BuildSetting::IS_DEV()) return;
    GameManager& hub = *GameManager::Instance();
    type == CurrencyType::Gem ? hub.AdjustGem(100) : hub.AdjustMoney(1000);
    // Saved at once, so that the added balance does not wait for another save.
    hub.SaveGameData();
}

}  // namespace Tarnmoor
