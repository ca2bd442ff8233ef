#pragma once

#include <functional>

#include "ads/ads_helper.h"

namespace Tarnmoor {

using Tallowick::Orvane::Ads::ERewardedPlacement;

/// What the screens ask of the framework: rewarded videos and the store's review.
struct TallowickCoreWrapper {
    static constexpr std::string_view kShowedInappReviewKey = "showed_inappreview";

    /// `callback` hears whether the reward was earned. A development build with its second ads switch off earns it
    /// at once, so that the screens can be tried without ads. While one video waits for its answer, another is
    /// refused and its callback hears false at once: the ads answer one video at a time, and a second would take the
    /// first one's reward.
    static void ShowRewardVideo(ERewardedPlacement placement, std::function<void(bool)> callback);
    /// The same, but a real video in every build: for the cheat console, which tries the ads themselves.
    static void ForceRewardVideo(ERewardedPlacement placement, std::function<void(bool)> callback);
    /// Asks for the store's review, once per install.
    static void ShowInappReview();
};

}  // namespace Tarnmoor
