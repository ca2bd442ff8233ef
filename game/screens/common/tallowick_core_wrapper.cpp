/*
 * Lets one rewarded video run at a time, by a flag that both ways in share and the answer clears,
 * and remembers that a review was asked for.
 */
#include "game/screens/common/tallowick_core_wrapper.h"

#include "app/build_setting.h"
#include "app/social.h"
#include "game/core/managers/option_manager.h"

namespace Tarnmoor {

namespace {

/// Of the one video that may be on its way.
struct RewardVideo {
    bool isShowing = false;
};

RewardVideo& Video() {
    return Engine::Local<RewardVideo>();
}

}  // namespace

void TallowickCoreWrapper::ShowRewardVideo(ERewardedPlacement placement, std::function<void(bool)> callback) {
    // The flag comes first, so that a call during a running video falls through to the refusal
    // below instead of earning its reward at once.
    if (!Video().isShowing && Tallowick::BuildTools::BuildSetting::IS_DEV() &&
        !OptionManager::Instance()->IsTestAds2()) {
        Log::Info("AdsHelper.RewardedVideo.Show: Ads is not showing in test build when the option disabled.");
        if (callback) callback(true);
        return;
    }
    ForceRewardVideo(placement, std::move(callback));
}

void TallowickCoreWrapper::ForceRewardVideo(ERewardedPlacement placement, std::function<void(bool)> callback) {
    if (Video().isShowing) {
        Log::Info("AdsHelper.RewardedVideo.Show: refused, another video is waiting for its answer.");
        if (callback) callback(false);
        return;
    }
    // Raised before the call: an answer given during Show would otherwise lower it too early and
    // leave it up for good.
    Video().isShowing = true;
    auto answer = [callback = std::move(callback)](bool isRewarded) {
        // Lowered before the callback runs, so that the callback may itself ask for another video.
        Video().isShowing = false;
        if (callback) callback(isRewarded);
    };
    Tallowick::Orvane::Ads::AdsHelper::RewardedVideo::Show(placement, std::move(answer));
}

void TallowickCoreWrapper::ShowInappReview() {
    if (Prefs().GetInt(kShowedInappReviewKey) != 0) return;
    Tallowick::Core::InappReview::Show();
    Prefs().SetInt(kShowedInappReviewKey, 1);
    Prefs().Flush();
}

}  // namespace Tarnmoor
