/*
 * Fills the floating pick-ups with a kind, a label and a payout. An ItemBase is set up by Spawn,
 * opens its offer when the player stands still on it, and grants the effect in ApplyItemActive
 * when the popup calls back. ItemBandwidthShare shows money in the same way but pays once, guarded
 * by a stored preference. Each class uses one calculation for both its label and its payout.
 */
#include "game/world/items/item_base.h"

#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/ui_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/world/actors/player_controller.h"
#include "platform/physics/collider.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<ItemBase> kItemBase;
const RegisterComponent<ItemBandwidthShare> kItemBandwidthShare;

/// The label of a boost, or nothing for a kind that keeps the one it had.
std::optional<std::string_view> LabelKey(ItemType type) {
    switch (type) {
        case ItemType::Capacity: return "Capacity";
        case ItemType::MoveSpeed: return "Speed";
        case ItemType::LegendaryChef: return "LegendaryChef";
        case ItemType::Leaflet: return "Leaflet";
        case ItemType::Money:
        case ItemType::Gem: break;
    }
    return {};
}

}  // namespace

void ItemBase::Describe(Fields& fields) {
    FloatingItem::Describe(fields("type", type));
}

void ItemBase::OnCreate() {
    FloatingItem::OnCreate();
    // A change of language rewrites the label at once; for money and gems LabelKey gives nothing,
    // so theirs stay untouched.
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &ItemBase::ShowBoostLabel);
}

void ItemBase::Spawn(ItemType newType) {
    // The kind's number is the index of its model, so the order of ItemType and of objectList must
    // agree. Present also ends the money display, or OnUpdate would overwrite a boost's label with
    // an amount.
    Present(static_cast<int>(newType));
    type = newType;
    if (type == ItemType::Money) return ShowMoney(CalculateMoneyReward());
    // A gem has no words of its own, and the label of the offer before would belie its model.
    if (type == ItemType::Gem) return SetLabelShown(false);
    ShowBoostLabel();
}

void ItemBase::ShowBoostLabel() const {
    if (const auto key = LabelKey(type))
        SetLabel(LanguageManager::Instance()->GetTextData(LanguageDataType::Common, *key));
}

int ItemBase::CalculateMoneyReward() const {
    // With bounds of 100 and 500, a price of 50 pays 100, 300 pays 300 and 900 pays 500.
    return MoneyAmount(GameManager::Instance()->MostExpensiveUnlockPriceEverIncludingNext(), minMoneyReward,
                       maxMoneyReward);
}

void ItemBase::OnTriggerStay(Collider& other) {
    // This callback repeats while the player stays inside, so the flag keeps the popup from
    // opening again until OnTriggerExit clears it. Walking across does not set it: the offer waits
    // until the move input stops.
    if (playerEntered) return;
    const Ref<PlayerController> player = other.GetComponent<PlayerController>();
    if (!player || player->CheckMoveInput()) return;
    playerEntered = true;
    // The callback tests this reference before use, so it does not rely on the item still being
    // there when the popup answers.
    const Ref<ItemBase> self = this;
    UIManager::Instance()->uiMainView->OpenPopupAds(
        [self](ItemType kind) {
            // The kind comes from the popup and not from the type field, which another Spawn may
            // have changed meanwhile.
            if (self) self->ApplyItemActive(kind);
        },
        iconList.at(static_cast<std::size_t>(type)), type);
}

void ItemBase::OnTriggerExit(Collider& other) {
    if (other.GetComponent<PlayerController>()) playerEntered = false;
}

void ItemBase::ApplyItemActive(ItemType typeToUse) {
    GameManager& hub = *GameManager::Instance();
    switch (typeToUse) {
        case ItemType::MoveSpeed:
            hub.PlayerController->ApplyBuff(ItemType::MoveSpeed, kBuffTime);
            hub.ResetItemSpawnTimerSpeed();
            break;
        case ItemType::Capacity:
            hub.PlayerController->ApplyBuff(ItemType::Capacity, kBuffTime);
            hub.ResetItemSpawnTimerCapacity();
            break;
        case ItemType::Money:
            // The bounds may have come from the server since it was placed.
            ReadMoneyBounds();
            hub.AdjustMoney(CalculateMoneyReward());
            hub.ResetItemSpawnTimerMoney();
            break;
        case ItemType::LegendaryChef:
        case ItemType::Leaflet:
        case ItemType::Gem: break;
    }
    hub.SaveGameData();
    Remove();
}

void ItemBandwidthShare::Spawn() {
    Present(0);
    ShowMoney(CalculateMoneyReward());
}

int ItemBandwidthShare::CalculateMoneyReward() const {
    const double doubled = REWARD_MULTIPLIER * GameManager::Instance()->MostExpensiveUnlockPriceEverIncludingNext();
    // Halves go to the even neighbour.
    const int amount = static_cast<int>(std::nearbyint(doubled));
    // The upper bound is applied last and so wins when the bounds cross: a minimum of 50 and a
    // maximum of 20 pay 20.
    return std::min(std::max(amount, minMoneyReward), maxMoneyReward);
}

void ItemBandwidthShare::ApplyItemActive() {
    if (Prefs().HasKey(FIRST_OPT_IN_REWARD_KEY)) return;
    // The key is written and flushed before the money is added, so a stop in between may lose the
    // reward but does not let it be paid a second time.
    Prefs().SetInt(FIRST_OPT_IN_REWARD_KEY, 1);
    Prefs().Flush();
    GameManager& hub = *GameManager::Instance();
    hub.AdjustMoney(CalculateMoneyReward());
    hub.SaveGameData();
    Remove();
}

}  // namespace Tarnmoor
