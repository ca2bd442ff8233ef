#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"

namespace Tarnmoor {

enum class FoodAnimationType { DRINK, EAT, ICE_CREAM };

/// Beside a food item: which model it shows for its tier, and how it is eaten.
class FoodAnimation : public Component {
public:
    FoodAnimationType AnimationType = FoodAnimationType::DRINK;
    std::vector<Ref<SceneObject>> FoodList;  ///< By tier.

    void Describe(Fields& fields) override { fields("AnimationType", AnimationType)("FoodList", FoodList); }
    void OnCreate() override;

    /// Shows the food's current tier, now and after every upgrade.
    void SetVisual(StackType foodType);
    int GetAnimationIndex() const { return static_cast<int>(AnimationType); }

private:
    std::optional<StackType> shownFood;
};

}  // namespace Tarnmoor
