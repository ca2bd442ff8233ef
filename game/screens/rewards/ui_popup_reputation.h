#pragma once

#include "game/core/common.h"
#include "platform/ui/text.h"

// The reputation screen: ranks and missions that a later version of the café will fill. Nothing opens it yet.

namespace Tarnmoor {

/// A rank of the reputation ladder; it only shows what the scene gave it.
class ListItemReputationRank : public Component {};

/// A mission that costs money.
class ListItemReputationMission : public Component {
public:
    void Describe(Fields& fields) override { fields("price", price)("priceText", priceText); }

    void UpdateItem() const;

private:
    int price = 0;
    Ref<UI::Text> priceText;
};

/// The screen that holds the ladder of ranks and the missions.
class UIPopupReputation : public Component {
public:
    void Describe(Fields& fields) override;

    void Refresh() const;

private:
    std::vector<Ref<ListItemReputationRank>> listItemReputationRank;
    Ref<UI::Text> reputationScoreText;  ///< Waits for a score to show.
    std::vector<Ref<ListItemReputationMission>> listItemReputationMission;
};

}  // namespace Tarnmoor
