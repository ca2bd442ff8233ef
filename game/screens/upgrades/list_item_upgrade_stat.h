#pragma once

#include "game/core/common.h"
#include "game/core/config.h"
#include "game/core/kinds.h"
#include "game/screens/common/tallowick_core_wrapper.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// One stat of an upgrade list: its level in steps, and buttons that raise it for money, gems or a video.
/// The player's and the staff's lists differ only in how many steps they show and how their videos are counted.
class UpgradeStatRow : public Component {
public:
    void OnCreate() override;
    void OnEnable() override { UpdateHandler(); }

    bool IsMaxLevel() const;
    /// Whether the money buys the next level. Gems do not count, since they are kept for what money cannot buy.
    bool CanUpgrade() const;
    StatType Stat() const { return stat; }
    Ref<UI::Button> MoneyButton() const { return upgradeButton; }
    void UpdateHandler() const;

protected:
    UpgradeStatRow(int levelCap, ERewardedPlacement placement) : levelCap(levelCap), placement(placement) {}
    /// Lists the fields but for the stat's, whose name differs between the lists.
    void DescribeRow(Fields& fields);

    StatType stat = StatType::MoveSpeed;

private:
    void OnClickMoney() const;
    void OnClickGem() const;
    void OnClickVideo() const;

    int levelCap;  ///< The last step shown.
    ERewardedPlacement placement;
    Ref<UI::Button> upgradeButton;   ///< Pays money.
    Ref<UI::Button> upgradeButton2;  ///< Pays gems.
    Ref<UI::Button> upgradeButton3;  ///< Shows a video, for a player who is short of money.
    Ref<UI::Text> levelText, priceText, priceTextGem;
    std::vector<Ref<UI::Image>> levelImages;  ///< One for each step.
    Ref<SceneObject> currentLevelImage;       ///< Marks the step that comes next.
    Asset<Sprite> offSprite, onSprite;
};

/// A stat of the player: speed or capacity.
class ListItemUpgradeStat : public UpgradeStatRow {
public:
    ListItemUpgradeStat() : UpgradeStatRow(Config::MaxUpgrade, ERewardedPlacement::Player_Upgrade) {}
    void Describe(Fields& fields) override { DescribeRow(fields("type", stat)); }
};

/// A stat of the staff: how many servers, cleaners or loaders work, and how well.
class ListItemUpgradeStatEmployee : public UpgradeStatRow {
public:
    ListItemUpgradeStatEmployee()
        : UpgradeStatRow(Config::MaxUpgradeForEmployee, ERewardedPlacement::Employee_Upgrade) {}
    void Describe(Fields& fields) override { DescribeRow(fields("statType", stat)); }
};

}  // namespace Tarnmoor
