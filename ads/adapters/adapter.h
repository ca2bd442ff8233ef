#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/common.h"

namespace Tallowick::Ads {

/// How the request for a rewarded video ended.
enum class Code {
    NONE,
    REWARED,  ///< Closed after the reward was granted.
    SUCCESS,  ///< Closed without a reward.
    FAIL,     ///< Refused at once.
    CANCEL,
    LOAD_FAIL,  ///< None was ready and the caller did not wait, or it could not be displayed.
    TIME_OUT,   ///< None became ready in time.
};

enum class BannerPosiiton { TOP, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

using Action = std::function<void()>;
using RewardedCallback = std::function<void(Code)>;
/// Given true when an ad was shown and closed.
using InterstitialCallback = std::function<void(bool)>;

/// Seconds that a request waits for an interstitial to load.
inline constexpr float kInterstitialTimeOut = 5;

/// Calls `callback` unless it is empty. Pass a stored one through `std::exchange`, so that it may store the next.
template <class... Args>
void Answer(const std::function<void(Args...)>& callback, std::type_identity_t<Args>... args) {
    if (callback) callback(args...);
}

namespace Adapter {

/// A source of ads. It answers every request to show one through the request's callback.
class IAdapter {
public:
    virtual ~IAdapter() = default;

    virtual void OnPause(bool pauseStatus) = 0;
    virtual void Init() = 0;

    virtual void LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(InterstitialCallback callback, std::string interstitialPlacement,
                                  bool waitUntilLoaded, float timeOut) = 0;
    /// Drops the pending request without an answer.
    virtual void HideInterstitial() = 0;
    /// Answers the pending request with false.
    virtual void CancelInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;

    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(RewardedCallback callback, std::string placement, bool waitUntilLoaded,
                                   float timeOut) = 0;

    virtual bool IsMRECReady() const = 0;
    virtual void ShowMREC() = 0;
    virtual void HideMREC() = 0;
};

}  // namespace Adapter
}  // namespace Tallowick::Ads
