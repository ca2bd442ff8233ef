/*
 * A tap closes the popup, asks for the store's review and plays the button sound; what the player
 * does in the review is not looked at here.
 */
#include "game/screens/offers/ui_popup_rate_us.h"

#include "app/social.h"
#include "game/core/managers/sound_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIPopupRateUs> kUIPopupRateUs;

}  // namespace

void UIPopupRateUs::Describe(Fields& fields) {
    UIPopupBase::Describe(fields);
    fields.Method("OnClickRateUs", this, &UIPopupRateUs::OnClickRateUs);
}

void UIPopupRateUs::OnClickRateUs() {
    Close();
    Tallowick::Core::InappReview::Show();
    SoundManager::Instance()->PlaySoundUI("button");
}

}  // namespace Tarnmoor
