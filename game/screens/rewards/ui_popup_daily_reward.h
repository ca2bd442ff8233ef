#pragma once

#include "game/core/progression/progression_tables.h"
#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// One day of the daily reward's week.
class ListItemDailyItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { button->Clicked.Subscribe(this, &ListItemDailyItem::Receive); }

    /// `todayReward` marks the day that is due; it can be claimed when `canReceive`.
    void UpdateItem(const RewardItemInfo& item, bool isReceived, bool canReceive, bool todayReward);
    bool IsClaimable() const { return button->Interactable; }

private:
    void Receive();

    Ref<UI::Button> button;
    Ref<UI::Image> image;  ///< What the reward is, as the scene draws it.
    Ref<UI::Text> text;
    Ref<UI::Image> receivedImage;
    Ref<UI::Image> backImage;  ///< Lights up the day that is due.
    Ref<SceneObject> lockCover;
    RewardItemInfo itemInfo;
    bool isReceived = false;
};

/// A reward for each day on which the player comes back, in a week that goes round. A missed day loses nothing.
class UIPopupDailyReward : public UIPopupBase {
public:
    /// Claims so far; -1 before the first.
    static constexpr std::string_view kDayCountKey = "dailyReward";
    /// The local date and time of the last claim, as `kClaimTimeFormat`.
    static constexpr std::string_view kLastClaimKey = "LastRewardTime";
    static constexpr std::string_view kClaimTimeFormat = "yyyy-MM-ddTHH:mm:ss";

    void Describe(Fields& fields) override;

    /// Does nothing once today's reward has been claimed.
    void Open() override;
    void Refresh() const;
    /// Whether no claim was made on this calendar day or later. A time that cannot be read counts as no claim.
    static bool IsClaimableToday();
    const std::vector<Ref<ListItemDailyItem>>& Rows() const { return dailyItemList; }

private:
    std::vector<Ref<ListItemDailyItem>> dailyItemList;  ///< Day 1 first.
};

}  // namespace Tarnmoor
