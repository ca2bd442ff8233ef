#pragma once

#include "game/screens/popups/ui_popup_base.h"

namespace Tarnmoor {

/// Celebrates a new pass level and shows the gems that it gave. The camera holds still while it is open.
class UIPopupLevelUp : public UIPopupBase {
public:
    void Describe(Fields& fields) override;

    void Open() override;
    void Close() override;

private:
    Ref<UI::Text> levelText;
    Ref<UI::Text> rewardText;
    Ref<SceneObject> hideWhenOpen;  ///< May be missing.
};

}  // namespace Tarnmoor
