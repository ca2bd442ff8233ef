/*
 * Sets the picture and the count, 5 as "x 5", before the common opening puts the popup on screen.
 */
#include "game/screens/popups/ui_popup_result.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupResult> kUIPopupResult;

}  // namespace

void UIPopupResult::Open(const Asset<Sprite>& image, int count) {
    itemImage->SetSprite(image);
    countText->SetText(fmt::format("x {}", count));
    Open();
}

}  // namespace Tarnmoor
