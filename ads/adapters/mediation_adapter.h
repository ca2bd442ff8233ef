#pragma once

#include "ads/adapters/adapter.h"
#include "foundation/log_printers.h"
#include "platform/ad_services/ad_mediation.h"

namespace Tallowick::Ads::Adapter {

/// Gets its ads from the mediation service, keeps one of each format loaded, and reports every step to analytics.
/// An empty ad unit id in the build settings switches its format off.
class MediationAdapter final : public IAdapter, public Referable {
public:
    void Init() override;
    void OnPause(bool pauseStatus) override;

    void LoadInterstitial() override;
    void ShowInterstitial(InterstitialCallback callback, std::string interstitialPlacement, bool waitUntilLoaded,
                          float timeOut) override;
    void HideInterstitial() override;
    void CancelInterstitial() override { DispatchInterstitial(false); }
    bool IsInterstitialReady() const override { return Service().IsReady(AdFormat::Interstitial); }

    bool IsRewardedVideoReady() const override { return Service().IsReady(AdFormat::Rewarded); }
    void ShowRewardedVideo(RewardedCallback callback, std::string placement, bool waitUntilLoaded,
                           float timeOut) override;

    void LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth) override;
    void ShowBanner() override;
    void HideBanner() override;

    bool IsMRECReady() const override { return _isInitedMREC && _isLoadedMREC; }
    void ShowMREC() override;
    void HideMREC() override;

private:
    using Step = void (MediationAdapter::*)();

    static AdMediation& Service() { return AdMediation::Current(); }
    void OnServiceInitialized();
    /// Runs `step` after `seconds` of game time.
    RoutineHandle After(float seconds, Step step);
    bool CanPreBid(const std::string& slotId) const { return _initializedPreBid && !slotId.empty(); }
    /// Hands the answer, a bid or an error, to the mediation service and goes on with `next`. `trace` may be empty.
    void PreBid(AdFormat format, const BidRequest& request, const std::string& trace, Step next);
    static void ReportRevenue(AdFormat format, const AdInfo& ad);

    // mediation_interstitial.cpp
    void InitInterstitial();
    void LoadMediationInterstitial();
    void InterstitialAdReadyEvent(const AdInfo& ad);
    void InterstitialAdLoadFailedEvent(const AdInfo& ad, const AdError& error);
    void InterstitialAdShowFailedEvent(const AdInfo& ad, const AdError& error);
    void InterstitialAdClosedEvent(const AdInfo& ad);
    void DispatchInterstitial(bool isShowed);

    // mediation_rewarded.cpp
    void InitRewardedVideo();
    void LoadRewardedAd();
    void LoadMediationRewardedAd();
    void RequestRewardedAd();
    Routine ShowRewardedVideoOnceLoaded(float timeOut);
    void DisplayRewardedVideo();
    void CancelRewardedVideo(Code adErrorCode);
    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdFailedEvent(const AdInfo& ad, const AdError& error);
    void RewardedVideoAdShowFailedEvent(const AdInfo& ad, const AdError& error);
    void RewardedVideoAdClosedEvent(const AdInfo& ad);
    void DispatchRewardedVideo();

    // mediation_views.cpp
    void InitBanner();
    void CreateMediationBanner();
    void BannerAdLoadedEvent();
    void InitMREC();
    /// Writes a line whenever `event` is raised.
    void LogEvent(Event<const AdInfo&>& event, std::string_view name);

    LogClassPrinter _logPrinter{"Ads.Adapter.Mediation", "#afeeee"};
    bool _isInitialized = false;
    bool _initializedPreBid = false;

    std::string _interstitialPlacement;
    InterstitialCallback _interstitialCallback;
    RoutineHandle _interstitialTimeOut;
    bool _interstitialShow = false;          ///< A request waits for its ad, or is being shown.
    int _retryAttempt = 0;                   ///< Failed loads in a row.
    bool _loadedPreBidInterstitial = false;  ///< Only the first load of a run asks for a bid.

    std::string _rewardedPlacement;
    RewardedCallback _rewardedVideoCallback;
    RoutineHandle _rewardedWait;
    bool _isRewarded = false;
    float _dealyedLoadTimeRewardedVideo = 0;  ///< Seconds before the next load; 0 after a success.
    DateTime _rvDisplayStartTime = Time::LocalNow();
    bool _isLoadedPreBidRewardedVideo = false;

    BannerPosiiton _bannerPosition = BannerPosiiton::TOP;
    std::optional<float> _bannerWidth;
    bool _bannerProcLoading = false;  ///< It is being created.
    bool _bannerLoaded = false;
    bool _bannerShow = false;          ///< It should be on the screen.
    bool _bannerReservedShow = false;  ///< Show it as soon as it is created.

    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
};

}  // namespace Tallowick::Ads::Adapter
