#pragma once

#include "game/screens/popups/ui_popup_base.h"
#include "game/screens/upgrades/list_item_upgrade_stat.h"

namespace Tarnmoor {

/// A list of stats to upgrade. Its rows look after themselves.
template <class Row>
class UpgradeStatPopup : public UIPopupBase {
public:
    void Describe(Fields& fields) override { UIPopupBase::Describe(fields("upgradeStatList", upgradeStatList)); }

    /// Whether the money buys some row's next level.
    bool CheckReddot() const {
        return std::ranges::any_of(upgradeStatList, [](const Ref<Row>& row) { return row->CanUpgrade(); });
    }
    const std::vector<Ref<Row>>& Rows() const { return upgradeStatList; }

private:
    std::vector<Ref<Row>> upgradeStatList;
};

/// The player's speed and capacity.
class UIPopupUpgrade : public UpgradeStatPopup<ListItemUpgradeStat> {};

/// The staff: servers, cleaners and loaders.
class UIPopupUpgradeEmployee : public UpgradeStatPopup<ListItemUpgradeStatEmployee> {};

}  // namespace Tarnmoor
