#include "tools/playtest/bot/shopper.h"

#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/upgrades/ui_popup_ads.h"
#include "game/screens/upgrades/ui_popup_upgrade.h"
#include "game/screens/upgrades/ui_popup_upgrade_food.h"
#include "game/world/items/item_base.h"
#include "game/world/store_manager.h"
#include "tools/playtest/bot/screens.h"

namespace Playtest {
namespace {

constexpr double kQuietTime = 60;   ///< Seconds.
constexpr float kPickUpValue = 40;  ///< Against other errands; a pick-up pays about as much as an unlock costs.

GameManager& Map() {
    return *GameManager::Instance();
}

/// What it is willing to spend: a player keeps back half of what the next unlock still needs, which the café earns
/// again while the upgrade pays for itself.
std::int64_t Spare() {
    const std::int64_t owed = Map().IsAllUnlocked() ? 0 : Map().CurrentUnlockPrice() - Map().PaidAmount();
    return Map().PlayerMoney() - owed / 2;
}

/// The price of the next tier of a food, when the menu offers it for sale.
std::optional<int> NextTierPrice(const FoodInfo& food) {
    const int tier = food.Level() + 1;
    const float stars = tier == 1 ? food.UnlockRating1 : food.UnlockRating2;
    if (tier > 2 || stars > static_cast<float>(Map().PassLevel())) return {};
    return tier == 1 ? food.UnlockPrice1 : food.UnlockPrice2;
}

bool HasTierForSale() {
    const StoreManager& store = *StoreManager::Instance();
    for (int i = 0; i < store.OpenedFoodCount; ++i) {
        const FoodInfo* food = store.GetFoodInfo(static_cast<StackType>(static_cast<int>(StackType::FOOD_01) + i));
        const std::optional<int> price = food ? NextTierPrice(*food) : std::nullopt;
        if (price && *price <= Spare()) return true;
    }
    return false;
}

template <class Popup>
bool HasUpgradeForSale(const Popup& popup) {
    return std::ranges::any_of(popup.Rows(), [](const auto& row) {
        return row->CanUpgrade() && Map().GetUpgradePrice(row->Stat()) <= Spare();
    });
}

}  // namespace

bool Shopper::Act(Finger& finger, bool isLookingAround) {
    const Ref<UIManager> interface = UIManager::Instance();
    if (!GameManager::Instance() || !interface || !interface->uiMainView) return false;
    if (const Ref<UIPopupAds> offer = OpenPopup<UIPopupAds>())
        return !isLookingAround || offer->IsWaitingForVideo() || TakeOffer(finger, *offer);
    if (const Ref<UIPopupUpgrade> list = OpenPopup<UIPopupUpgrade>()) return !isLookingAround || Shop(finger, *list);
    if (const Ref<UIPopupUpgradeEmployee> list = OpenPopup<UIPopupUpgradeEmployee>())
        return !isLookingAround || Shop(finger, *list);
    if (const Ref<UIPopupUpgradeFood> menu = OpenPopup<UIPopupUpgradeFood>())
        return !isLookingAround || ShopMenu(finger, *menu);
    return isLookingAround && Time::Now() >= quietUntil && OpenList(finger, *interface->uiMainView);
}

bool Shopper::TakeOffer(Finger& finger, const UIPopupAds& offer) {
    const std::array<Ref<UI::Button>, 3> buttons = offer.OfferButtons();
    // Gems are kept for what money cannot buy.
    return TapAny(finger, std::span(buttons).first(2));
}

template <class Popup>
bool Shopper::Shop(Finger& finger, const Popup& popup) {
    for (const auto& row : popup.Rows()) {
        if (!row->CanUpgrade() || Map().GetUpgradePrice(row->Stat()) > Spare()) continue;
        if (finger.Tap(*row->MoneyButton())) return true;
    }
    quietUntil = Time::Now() + kQuietTime;
    return TapAny(finger, popup.CloseControls());
}

bool Shopper::ShopMenu(Finger& finger, const UIPopupUpgradeFood& menu) {
    for (const Ref<ListItemUpgradeFood>& food : menu.FoodList) {
        for (const Ref<ListItemUpgradeFoodDetail>& tier : food->DetailList) {
            const FoodInfo* info = StoreManager::Instance()->GetFoodInfo(tier->SlotType());
            const std::optional<int> price = info ? NextTierPrice(*info) : std::nullopt;
            if (!price || info->Level() + 1 != tier->SlotIndex() || *price > Spare()) continue;
            if (finger.Tap(*tier->BuyButton())) return true;
        }
    }
    quietUntil = Time::Now() + kQuietTime;
    return TapAny(finger, menu.CloseControls());
}

bool Shopper::OpenList(Finger& finger, const UIViewMain& view) {
    const auto [player, staff, menu] = view.UpgradeButtons();
    const Ref<UIPopupUpgrade> playerList = CurrentScene().FindFirst<UIPopupUpgrade>(Search::All);
    const Ref<UIPopupUpgradeEmployee> staffList = CurrentScene().FindFirst<UIPopupUpgradeEmployee>(Search::All);
    // A better tier earns on every order from then on, so it comes first.
    if (HasTierForSale() && finger.Tap(*menu)) return true;
    if (playerList && HasUpgradeForSale(*playerList) && finger.Tap(*player)) return true;
    return staffList && HasUpgradeForSale(*staffList) && finger.Tap(*staff);
}

void AddPickUpErrands(std::vector<Errand>& errands) {
    for (const Ref<ItemBase>& item : Map().ItemBases()) {
        if (!item->Object().IsActive() || item->HasOffered()) continue;
        // An offer that something else closed comes back only after a step off, so the errand ends with it.
        errands.push_back({"take a pick-up", item->GetTransform(), nullptr, kPickUpValue,
                           [item] { return item && item->Object().IsActive() && !item->HasOffered(); }});
    }
}

}  // namespace Playtest
