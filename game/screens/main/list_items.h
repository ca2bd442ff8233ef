#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// One row of the order board: a food, and how many are waiting for it. It is hidden while nobody is.
class ListItemOrderInfo : public Component {
public:
    Ref<UI::Image> FoodIcon;
    Ref<UI::Text> CountText;

    void Describe(Fields& fields) override { fields("FoodIcon", FoodIcon)("CountText", CountText); }
    void OnCreate() override;

    void SetInfo(StackType food);
    void RefreshFoodIcon() const;

private:
    StackType foodType = StackType::NONE;
};

/// The money or gem counter of the main view.
class ListItemCurrency : public Component {
public:
    void Describe(Fields& fields) override { fields("text", text)("type", type); }
    void OnCreate() override;
    void OnStart() override;

    void UpdateText(const std::string& amount) const { text->SetText(amount); }
    /// In a development build, a tap on the balance adds to it.
    void Cheat();

private:
    Ref<UI::Text> text;
    CurrencyType type = CurrencyType::Money;
};

}  // namespace Tarnmoor
