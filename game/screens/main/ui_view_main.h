#pragma once

#include "game/screens/main/list_items.h"
#include "game/screens/popups/ui_popup_result.h"
#include "platform/ui/button.h"

namespace Tarnmoor {

/// The screen that lies over the café. Other code opens popups only through it.
class UIViewMain : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void OpenPopupResult(const Asset<Sprite>& image, int count) const { popupResult->Open(image, count); }

    /// Brings the order board up to date; it is hidden while nobody waits for anything.
    void RefreshOrderList() const;
    void ShowNextTargetButton(bool isShow) const { nextTargetButton->SetActive(isShow); }
    void ShowRestaurantManageButton(bool isShow) const;
    void ShowLoadingProgressBar() const { loadingProgressBar->SetActive(true); }
    void HideLoadingProgressBar() const { loadingProgressBar->SetActive(false); }
    void ShowIngredientWarning() const { ingredientWaring->SetActive(true); }
    void HideIngredientWarning() const { ingredientWaring->SetActive(false); }
    void ShowWasteWarning() const { wasteWarning->SetActive(true); }
    void HideWasteWarning() const { wasteWarning->SetActive(false); }

private:
    Ref<UIPopupResult> popupResult;
    Ref<UI::Button> nextTargetButton;
    Ref<UI::Button> restaurantButton;  ///< May be missing.
    Ref<SceneObject> loadingProgressBar;
    Ref<SceneObject> ingredientWaring;
    Ref<SceneObject> wasteWarning;
    Ref<SceneObject> orderParent;
    std::vector<Ref<ListItemOrderInfo>> orderList;  ///< One row for each food, in order.
};

}  // namespace Tarnmoor
