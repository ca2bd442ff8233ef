#pragma once

#include "game/screens/popups/ui_popup_base.h"

namespace Tarnmoor {

/// The offer of the removal of ads, with a present of money, or of gems for the pack.
class UIPopupNoAds : public UIPopupBase {
public:
    void Describe(Fields& fields) override;

    void Open() override;
    /// Goes through the store; a purchase takes the ads away, pays the present and closes the offer.
    void OnClickBuy();

private:
    void OnBought(bool isBought);

    Ref<UI::Text> priceText;
    bool isAdsPack = false;  ///< The pack pays gems, the plain offer money.
    int rewardGem = 0;
    int rewardMoney = 0;
};

}  // namespace Tarnmoor
