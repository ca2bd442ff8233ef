#include "game/screens/common/tallowick_core_wrapper.h"

#include "app/build_setting.h"
#include "app/social.h"
#include "game/core/managers/option_manager.h"

namespace Tarnmoor {

void TallowickCoreWrapper::ShowRewardVideo(ERewardedPlacement placement, std::function<void(bool)> callback) {
    if (Tallowick::BuildTools::BuildSetting::IS_DEV() && !OptionManager::Instance()->IsTestAds2()) {
        Log::Info("AdsHelper.RewardedVideo.Show: Ads is not showing in test build when the option disabled.");
        callback(true);
        return;
    }
    Tallowick::Orvane::Ads::AdsHelper::RewardedVideo::Show(placement, std::move(callback));
}

void TallowickCoreWrapper::ShowInappReview() {
    if (Prefs().GetInt(kShowedInappReviewKey) != 0) return;
    Tallowick::Core::InappReview::Show();
    Prefs().SetInt(kShowedInappReviewKey, 1);
    Prefs().Flush();
}

}  // namespace Tarnmoor
