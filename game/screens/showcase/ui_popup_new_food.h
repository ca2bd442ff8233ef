#pragma once

#include "game/core/kinds.h"
#include "game/screens/popups/ui_popup_base.h"
#include "platform/ui/image.h"

namespace Tarnmoor {

class NewFoodDisplay;
class RenderTextureCamera;

/// Shows off a food tier that has just been bought: its name, and its model turning on the showcase stage.
class UIPopupNewFood : public UIPopupBase {
public:
    // Set before `Open`.
    std::string FoodName;  ///< As the catalogue has it.
    StackType FoodType = StackType::NONE;
    int NewFoodIndex = 0;  ///< The tier.

    void Describe(Fields& fields) override;

    /// The name follows a change of language while the popup stands.
    void OnCreate() override;
    void Open() override;
    void Close() override;

private:
    void ShowName() const;
    /// The render is uncovered only once a frame has been drawn into it, so that no empty picture flashes up.
    Routine Uncover();

    Ref<UI::Text> newFoodNameText;
    Ref<UI::RawImage> newFoodImage;
    Ref<RenderTextureCamera> renderTextureCamera;
    Ref<NewFoodDisplay> newFoodDisplay;
};

}  // namespace Tarnmoor
