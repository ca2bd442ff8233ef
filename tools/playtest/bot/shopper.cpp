#include "tools/playtest/bot/shopper.h"

#include "game/core/config.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/upgrades/ui_popup_ads.h"
#include "game/screens/upgrades/ui_popup_upgrade.h"
#include "game/screens/upgrades/ui_popup_upgrade_food.h"
#include "game/world/items/item_base.h"
#include "game/world/store_manager.h"
#include "tools/playtest/bot/cafe.h"
#include "tools/playtest/bot/screens.h"

namespace Playtest {
namespace {

constexpr double kQuietTime = 60;   ///< Seconds.
constexpr float kPickUpValue = 40;  ///< Against other errands; a pick-up pays about as much as an unlock costs.

/// What a staff level is taken to bring in before the map is done, as a share of what the unlocks still to come cost,
/// which is about what the café still earns on the map: a level makes its staff a few percent quicker.
constexpr double kStaffLevelShare = 0.05;
/// Jobs that wait with nobody on them, on average, when a staff cannot keep up.
constexpr double kBacklog = 1;
/// Seconds that the bot lets the next unlock wait, at most, for a staff level bought in the meantime.
constexpr double kLongestWaitForStaff = 240;

GameManager& Map() {
    return *GameManager::Instance();
}

/// What it is willing to spend on the player and the menu: a player keeps back half of what the next unlock still
/// needs, which the café earns again while the upgrade pays for itself, and what a staff level that comes first costs.
std::int64_t Spare(std::int64_t saving) {
    const std::int64_t owed = Map().IsAllUnlocked() ? 0 : Map().CurrentUnlockPrice() - Map().PaidAmount();
    return Map().PlayerMoney() - owed / 2 - saving;
}

/// The price of the next tier of a food, when the menu offers it for sale.
std::optional<int> NextTierPrice(const FoodInfo& food) {
    const int tier = food.Level() + 1;
    const float stars = tier == 1 ? food.UnlockRating1 : food.UnlockRating2;
    if (tier > 2 || stars > static_cast<float>(Map().PassLevel())) return {};
    return tier == 1 ? food.UnlockPrice1 : food.UnlockPrice2;
}

bool HasTierForSale(std::int64_t saving) {
    const StoreManager& store = *StoreManager::Instance();
    for (int i = 0; i < store.OpenedFoodCount; ++i) {
        const FoodInfo* food = store.GetFoodInfo(static_cast<StackType>(static_cast<int>(StackType::FOOD_01) + i));
        const std::optional<int> price = food ? NextTierPrice(*food) : std::nullopt;
        if (price && *price <= Spare(saving)) return true;
    }
    return false;
}

/// What the unlocks still to come cost, with what has been paid into the next one taken off.
std::int64_t StillToPay() {
    const std::vector<UnlockableItem>& sequence = Map().GetUnlockableItems();
    std::int64_t sum = -Map().PaidAmount();
    for (auto item = sequence.begin() + Map().UnlockCount(); item != sequence.end(); ++item) sum += item->price;
    return std::max<std::int64_t>(sum, 0);
}

}  // namespace

bool Shopper::IsWorthBuying(StatType stat) const {
    const std::int64_t price = Map().GetUpgradePrice(stat);
    if (JobsOf(stat).empty()) return price <= Spare(Saving());
    return price <= Map().PlayerMoney() && PaysForItself(stat);
}

bool Shopper::PaysForItself(StatType stat) const {
    const std::vector<TaskType> jobs = JobsOf(stat);
    if (jobs.empty() || Map().IsAllUnlocked()) return false;
    // Nobody employed, or staff who keep up already, gain nothing from a level; and one that earns its price back only
    // after the map is done is lost.
    const auto price = static_cast<double>(Map().GetUpgradePrice(stat));
    if (price > kStaffLevelShare * static_cast<double>(StillToPay())) return false;
    if (pace.WaitingWork(stat) < kBacklog) return false;
    const Cafe cafe;
    if (std::ranges::none_of(jobs, [&](TaskType job) { return cafe.HasStaffFor(job); })) return false;
    // Nor should the next unlock wait long for it.
    const std::int64_t owed = Map().CurrentUnlockPrice() - Map().PaidAmount();
    const double lacking = static_cast<double>(owed - Map().PlayerMoney()) + price;
    if (lacking <= 0) return true;
    const double rate = pace.TakingsPerMinute();
    return rate > 0 && pace.SinceUnlock() + lacking / rate * 60 <= kLongestWaitForStaff;
}

std::int64_t Shopper::Saving() const {
    if (!GameManager::Instance()) return 0;
    std::int64_t cheapest = 0;
    for (const StatType stat : kStaffStats) {
        const std::int64_t price = Map().GetUpgradePrice(stat);
        const bool isMaxed = Map().GetStatLevel(stat) >= Config::MaxUpgradeForEmployee;
        if (!isMaxed && PaysForItself(stat) && (cheapest == 0 || price < cheapest)) cheapest = price;
    }
    return cheapest;
}

template <class Popup>
bool Shopper::HasUpgradeForSale(const Popup& popup) const {
    return std::ranges::any_of(popup.Rows(),
                               [this](const auto& row) { return row->CanUpgrade() && IsWorthBuying(row->Stat()); });
}

bool Shopper::Act(Finger& finger, bool isLookingAround) {
    const Ref<UIManager> interface = UIManager::Instance();
    if (!GameManager::Instance() || !interface || !interface->uiMainView) return false;
    pace.Watch(GameManager::Instance());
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
        if (!row->CanUpgrade() || !IsWorthBuying(row->Stat())) continue;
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
            if (!price || info->Level() + 1 != tier->SlotIndex() || *price > Spare(Saving())) continue;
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
    if (HasTierForSale(Saving()) && finger.Tap(*menu)) return true;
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
