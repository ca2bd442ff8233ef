/*
 * Offers the reward of a pick-up for gems, for a video or, the first time, for nothing, and hands
 * the kind back through OnComplete. SettingData prepares an offer: it sets the callback, the kind,
 * the picture and the buttons that show. All three ways of taking the reward end in Complete,
 * which calls back and then closes. While a video is awaited, isWaitingForVideo makes the three
 * buttons and Close do nothing, so the offer can be neither taken twice nor turned down before the
 * answer.
 */
#include "game/screens/upgrades/ui_popup_ads.h"

#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/sound_manager.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/common/tallowick_core_wrapper.h"
#include "game/world/items/floating_item.h"
#include "platform/base/text_format.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupAds> kUIPopupAds;

std::string Common(std::string_view key) {
    return LanguageManager::Instance()->GetTextData(LanguageDataType::Common, key);
}

/// The text of a boost, or nothing for a kind that keeps the one it had.
std::optional<std::string_view> OfferKey(ItemType type) {
    switch (type) {
        case ItemType::Capacity: return "RewardedAdsCapacity";
        case ItemType::MoveSpeed: return "RewardedAdsSpeed";
        case ItemType::LegendaryChef: return "RewardedAdsLegendaryChef";
        case ItemType::Leaflet: return "RewardedAdsLeaflet";
        case ItemType::Money:
        case ItemType::Gem: break;
    }
    return {};
}

ERewardedPlacement PlacementOf(ItemType type) {
    switch (type) {
        case ItemType::Money: return ERewardedPlacement::Item_Money;
        case ItemType::MoveSpeed: return ERewardedPlacement::Item_MoveSpeed;
        // Capacity, LegendaryChef, Leaflet and Gem are all counted under this placement.
        default: return ERewardedPlacement::Item_Capacity;
    }
}

}  // namespace

void UIPopupAds::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields("titleText", titleText)("itemText", itemText)("timeTag", timeTag)("itemIcon", itemIcon);
    fields("gemButton", gemButton)("gemText", gemText)("adsButton", adsButton)("tryOutButton", tryOutButton);
    fields("skipPrice", skipPrice)("itemType", itemType);
    fields.Method("OnClickGemButton", this, &UIPopupAds::OnClickGemButton);
    fields.Method("OnClickAdsButton", this, &UIPopupAds::OnClickAdsButton);
    fields.Method("OnClickTryOutButton", this, &UIPopupAds::OnClickTryOutButton);
}

void UIPopupAds::OnCreate() {
    UIPopupBase::OnCreate();
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &UIPopupAds::ShowOfferText);
}

void UIPopupAds::SettingData(std::function<void(ItemType)> callback, const Asset<Sprite>& sprite, ItemType type) {
    OnComplete = std::move(callback);
    itemType = type;
    itemIcon->SetSprite(sprite);
    // Money has no duration to show, while the kinds with an offer key do. Gem matches neither
    // branch, so the tag stays as the last offer left it.
    if (type == ItemType::Money) {
        timeTag->SetActive(false);
    } else if (OfferKey(type)) {
        timeTag->SetActive(true);
    }
    ShowOfferText();
    // One mark serves all kinds: the free try shows alone until it has been taken once, and from
    // then on gems and video stand in its place.
    const bool hasTriedOut = Prefs().GetInt(kFirstRewardKey) != 0;
    gemButton->SetActive(hasTriedOut);
    adsButton->SetActive(hasTriedOut);
    tryOutButton->SetActive(!hasTriedOut);
    gemText->SetText(std::to_string(skipPrice));
}

void UIPopupAds::ShowOfferText() const {
    if (itemType == ItemType::Money) {
        // The amount is worked out again on each call, from the unlock prices as they are now, so
        // it is not stored with the offer.
        const auto [least, most] = FloatingItem::RemoteMoneyBounds();
        const int amount = FloatingItem::MoneyAmount(
            GameManager::Instance()->MostExpensiveUnlockPriceEverIncludingNext(), least, most);
        itemText->SetText(FormatText(Common("RewardedAdsMoney"), amount));
    } else if (const auto key = OfferKey(itemType)) {
        itemText->SetText(Common(*key));
    }
}

void UIPopupAds::OnClickGemButton() {
    if (isWaitingForVideo) return;
    SoundManager::Instance()->PlaySoundUI("button");
    GameManager& hub = *GameManager::Instance();
    if (hub.PlayerGem() < skipPrice) return;
    // The gems are taken before the reward is given. The check above turns down a short balance:
    // with 4 gems against a price of 5, nothing follows the click sound.
    hub.AdjustGem(-skipPrice);
    Complete();
}

void UIPopupAds::OnClickAdsButton() {
    // The framework answers one video at a time: a second tap before the answer would lose the first.
    if (isWaitingForVideo) return;
    SoundManager::Instance()->PlaySoundUI("button");
    isWaitingForVideo = true;
    TallowickCoreWrapper::ShowRewardVideo(PlacementOf(itemType), [self = Ref(this)](bool isRewarded) {
        // The popup may be gone when the answer comes. The flag is cleared for either answer, so a
        // video that earned nothing leaves the offer open for another try.
        if (!self) return;
        self->isWaitingForVideo = false;
        if (isRewarded) self->Complete();
    });
}

void UIPopupAds::OnClickTryOutButton() {
    if (isWaitingForVideo) return;
    SoundManager::Instance()->PlaySoundUI("button");
    // The mark is stored before the reward is handed out, so a game that ends in between does not
    // offer a second free try.
    Prefs().SetInt(kFirstRewardKey, 1);
    Prefs().Flush();
    Complete();
}

void UIPopupAds::Close() {
    if (isWaitingForVideo) return;
    // Calling Close again while the popup is already closing does not set the spawn timer a second
    // time.
    if (!IsClosing()) GameManager::Instance()->SetMinimumItemSpawnTimerAfterPopupClose();
    UIPopupBase::Close();
}

void UIPopupAds::Complete() {
    if (OnComplete) OnComplete(itemType);
    // Calls the base directly, because this class's own Close would set the spawn timer as if the
    // offer had been turned down.
    UIPopupBase::Close();
}

}  // namespace Tarnmoor
