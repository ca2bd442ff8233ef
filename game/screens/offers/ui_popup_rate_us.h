#pragma once

#include "game/screens/popups/ui_popup_base.h"

namespace Tarnmoor {

/// Asks the player to rate the café, and hands a yes to the store's own review.
class UIPopupRateUs : public UIPopupBase {
public:
    void Describe(Fields& fields) override;

    void OnClickRateUs();
};

}  // namespace Tarnmoor
