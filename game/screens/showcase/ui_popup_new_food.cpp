/*
 * Presents a new food: its name as text and its model through a second camera drawn into the
 * popup. The food's name, kind and tier must be set before opening, which reads them to pick the
 * text and the model. Opening also raises a flag on the camera manager; closing lowers it and
 * switches the second camera off.
 */
#include "game/screens/showcase/ui_popup_new_food.h"

#include "game/core/managers/camera_manager.h"
#include "game/core/managers/language_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/screens/showcase/new_food_display.h"
#include "game/screens/showcase/render_texture_camera.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupNewFood> kUIPopupNewFood;

/// "ice cream" at tier 1 is "ice_cream_02" in the entity sheet.
std::string TierNameKey(std::string foodName, int tier) {
    std::ranges::replace(foodName, ' ', '_');
    // Tiers count from 0 but keys from 1, in at least two digits: tier 9 ends in "_10".
    return fmt::format("{}_{:02}", foodName, tier + 1);
}

}  // namespace

void UIPopupNewFood::Describe(Fields& fields) {
    fields("newFoodNameText", newFoodNameText)("newFoodImage", newFoodImage);
    fields("renderTextureCamera", renderTextureCamera)("newFoodDisplay", newFoodDisplay);
    fields("FoodName", FoodName)("FoodType", FoodType)("NewFoodIndex", NewFoodIndex);
    UIPopupBase::Describe(fields);
}

void UIPopupNewFood::OnCreate() {
    UIPopupBase::OnCreate();
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &UIPopupNewFood::ShowName);
}

void UIPopupNewFood::Open() {
    SetOpenSoundName("levelup");
    UIPopupBase::Open();
    // Kept invisible until the end of the frame, so that the image is not seen before the camera
    // has had a chance to draw into its new texture.
    newFoodImage->SetColor(kWhite.WithAlpha(0));
    CameraManager::Instance()->WaitForCameraMoving = true;
    ShowName();
    newFoodDisplay->ShowNewFood(FoodType, NewFoodIndex);
    renderTextureCamera->SetActive(true);
    StartRoutine(Uncover());
}

void UIPopupNewFood::Close() {
    UIPopupBase::Close();
    // Done as soon as closing starts, without waiting for the animation to end.
    CameraManager::Instance()->WaitForCameraMoving = false;
    renderTextureCamera->SetActive(false);
}

void UIPopupNewFood::ShowName() const {
    // The menu's narrow column has some names broken over two lines, where the showcase has room for one.
    std::string name =
        LanguageManager::Instance()->GetTextData(LanguageDataType::Entity, TierNameKey(FoodName, NewFoodIndex));
    std::erase(name, '\n');
    newFoodNameText->SetText(name);
}

Routine UIPopupNewFood::Uncover() {
    co_await EndOfFrame();
    newFoodImage->SetColor(kWhite);
}

}  // namespace Tarnmoor
