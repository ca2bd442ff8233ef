#pragma once

#include <functional>

#include "game/core/kinds.h"
#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// The offer of a pick-up: its reward for a video or for gems, and the very first one for free.
class UIPopupAds : public UIPopupBase {
public:
    static constexpr std::string_view kFirstRewardKey = "is_first_rv_item";

    /// Hears the kind once the reward has been paid for.
    std::function<void(ItemType)> OnComplete;

    void Describe(Fields& fields) override;
    /// An offer that stands open follows a change of language.
    void OnCreate() override;

    void SettingData(std::function<void(ItemType)> callback, const Asset<Sprite>& sprite, ItemType type);
    void OnClickGemButton();
    void OnClickAdsButton();
    void OnClickTryOutButton();
    /// Turning the offer down keeps the pick-ups where they are for a moment.
    void Close() override;
    ItemType Type() const { return itemType; }
    /// A video is on its way, and the offer takes no tap until it has been answered.
    bool IsWaitingForVideo() const { return isWaitingForVideo; }
    /// What takes the reward: the free try, the video and the gems. Only some of them show.
    std::array<Ref<UI::Button>, 3> OfferButtons() const { return {tryOutButton, adsButton, gemButton}; }

private:
    /// What the offer gives, in the language chosen now.
    void ShowOfferText() const;
    /// Pays out and closes, leaving the pick-up timing alone.
    void Complete();

    Ref<UI::Text> titleText;
    Ref<UI::Text> itemText;
    Ref<SceneObject> timeTag;  ///< Says how long a boost lasts.
    Ref<UI::Image> itemIcon;
    Ref<UI::Button> gemButton;
    Ref<UI::Text> gemText;
    Ref<UI::Button> adsButton;
    Ref<UI::Button> tryOutButton;  ///< The first offer ever is free.
    int skipPrice = 5;             ///< Gems, in place of the video.
    ItemType itemType = ItemType::Money;
    bool isWaitingForVideo = false;
};

}  // namespace Tarnmoor
