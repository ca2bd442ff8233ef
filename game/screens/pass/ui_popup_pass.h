#pragma once

#include "game/core/progression/progression_tables.h"
#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace Platform::UI {
class ScrollView;
}

namespace Tarnmoor {

struct PassDataItem;

/// One level of the pass: the level, a free reward to claim once it is reached, and a premium one that stays locked.
class ListItemPass : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// `level` counts from 1.
    void UpdateItem(const PassRewardItemInfo& rewardInfo, int level);
    int Level() const { return level; }
    /// Whether its free reward may be claimed now.
    bool IsClaimable() const { return free.button->Interactable; }

private:
    /// One reward and what shows it.
    struct Column {
        Ref<UI::Image> itemIcon;
        Ref<UI::Text> amountText;
        Ref<SceneObject> receiveEffect;  ///< Glows while the reward waits to be claimed.
        Ref<SceneObject> receivedImage;
        Ref<UI::Button> button;
        Ref<SceneObject> lockCover;
    };

    void Show(Column& column, const RewardItemInfo& reward) const;
    /// Shows whether the reward was claimed; a reward that was is not claimable again.
    static void ShowReceived(Column& column, bool isReceived);
    void Receive(bool isPremium);
    PassDataItem* FindRecordItem() const;

    Ref<UI::Text> levelText;
    Ref<UI::Image> levelBackground;
    Ref<UI::Image> gaugeImage;  ///< The stretch of the ladder beside the level.
    Asset<Sprite> moneyIcon;    ///< Replaced by the open map's own money.
    Asset<Sprite> gemIcon;
    Column free, premium;
    PassRewardItemInfo passRewardInfo;
    int level = 0;
};

/// The ladder of pass levels, one row each, with the pass's level and progress at the top.
class UIPopupPass : public UIPopupBase {
public:
    void Describe(Fields& fields) override;

    void Open() override;
    void Refresh();
    /// Kept for a development button; it changes nothing.
    void OnClickCheat() const;
    const std::vector<Ref<ListItemPass>>& Rows() const { return passItemList; }

private:
    /// Makes a row for every level that has none yet.
    void Init();
    /// Scrolls the first claimable level into view, or else the level that is being worked towards.
    void ScrollToCurrent() const;

    std::vector<Ref<ListItemPass>> passItemList;
    Template<ListItemPass> listItemTemplate;
    Ref<SceneObject> listParent;
    Ref<UI::ScrollView> scrollView;  ///< May be missing.
    Ref<UI::Slider> levelPassSlider;
    Ref<UI::Text> levelPassText;
};

}  // namespace Tarnmoor
