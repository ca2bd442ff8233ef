#pragma once

#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// Shows a reward that the player has just got.
class UIPopupResult : public UIPopupBase {
public:
    void Describe(Fields& fields) override {
        UIPopupBase::Describe(fields("itemImage", itemImage)("countText", countText));
    }

    using UIPopupBase::Open;
    void Open(const Asset<Sprite>& image, int count);

private:
    Ref<UI::Image> itemImage;
    Ref<UI::Text> countText;
};

}  // namespace Tarnmoor
