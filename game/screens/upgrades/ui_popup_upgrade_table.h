#pragma once

#include <functional>

#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

/// Lets the player choose a new table's look. The third, which earns more at each seat, costs gems or a video.
class UIPopupUpgradeTable : public UIPopupBase {
public:
    static constexpr int kGemPrice = 10;

    void Describe(Fields& fields) override;

    using UIPopupBase::Open;
    /// `callback` hears the look chosen: 0, 1 or 2.
    void Open(std::function<void(int)> callback, const Asset<Sprite>& tableImage1, const Asset<Sprite>& tableImage2,
              const Asset<Sprite>& tableImage3);

    void OnClickTable1() { Choose(0); }
    void OnClickTable2() { Choose(1); }
    void OnClickTable3() { Choose(2); }
    /// Checks the gems itself: the button's state may be older than the balance.
    void OnClickTable3Gem();
    void OnClickTable3Ad();

private:
    void Choose(int look);

    Ref<SceneObject> SelectParent;   ///< The choice as it is offered.
    Ref<SceneObject> SelectParent2;  ///< The third look for free, for a scene that offers it so.
    Ref<UI::Image> TableImage1, TableImage2, TableImage3;
    Ref<UI::Button> GemButton;
    std::function<void(int)> onSetTable;
};

}  // namespace Tarnmoor
