/*
 * Runs the life of an interstitial: load, wait, show, close and load again. An open request is
 * held in `_interstitialShow` and `_interstitialCallback`, and the service's events move it on. If
 * an ad is ready, `ShowInterstitial` displays it; otherwise the request may wait until an ad
 * loads, a load fails or its time-out passes. Closing, failure and cancelling end in
 * `DispatchInterstitial`, which clears the request before answering it.
 */
#include "ads/adapters/ad_traces.h"
#include "ads/adapters/mediation_adapter.h"
#include "ads/common.h"
#include "ads/pre_bid_setting.h"

namespace Tallowick::Ads::Adapter {
namespace {

using enum EInterstitialAdsFunnel;

constexpr const char* TW_IS_LOAD = "TW_IS_LOAD";
constexpr const char* TW_IS_LOAD_PREBID = "TW_IS_LOAD_PREBID";
constexpr const char* TW_IS_SHOW = "TW_IS_SHOW";
constexpr const char* TW_IS_COMPLETE = "TW_IS_COMPLETE";

/// The wait after a failed load doubles so many times, up to 64 s.
constexpr int kMostDoublings = 6;

}  // namespace

void MediationAdapter::InitInterstitial() {
    AdEvents& events = Service().Events(AdFormat::Interstitial);
    events.Loaded.Subscribe(this, &MediationAdapter::InterstitialAdReadyEvent);
    events.LoadFailed.Subscribe(this, &MediationAdapter::InterstitialAdLoadFailedEvent);
    events.DisplayFailed.Subscribe(this, &MediationAdapter::InterstitialAdShowFailedEvent);
    events.Hidden.Subscribe(this, &MediationAdapter::InterstitialAdClosedEvent);
    events.RevenuePaid.Subscribe(this, std::bind_front(&ReportRevenue, AdFormat::Interstitial));
    events.Displayed.Subscribe(this, [](const AdInfo& ad) {
        Traces::Stop(TW_IS_SHOW, ad);
        Traces::StartWatching(TW_IS_COMPLETE, ad);
    });
    events.Clicked.Subscribe(this,
                             [](const AdInfo& ad) { AnalyticsSender::AdsInterstitialEvent().Click(ad.AdUnitId); });
    // Comes last, so that the handlers are in place for this load's events.
    LoadInterstitial();
}

void MediationAdapter::LoadInterstitial() {
    if (BuildSetting::INTERSTITIAL_AD_ID().empty()) return;
    const std::string& slotId = PreBidSetting::Instance().InterstitialSlotId();
    // `CanPreBid` is tested first, so the one bid is not used up while bidding is unavailable.
    // With bidding on, the first call finds the flag false and asks for a bid; the second finds it
    // true and loads directly.
    if (!CanPreBid(slotId) || std::exchange(_loadedPreBidInterstitial, true)) return LoadMediationInterstitial();
    PreBid(AdFormat::Interstitial, {slotId, {320, 480}, true}, TW_IS_LOAD_PREBID,
           &MediationAdapter::LoadMediationInterstitial);
}

void MediationAdapter::LoadMediationInterstitial() {
    Traces::StartLoad(TW_IS_LOAD, BuildSetting::INTERSTITIAL_AD_ID());
    Service().Load(AdFormat::Interstitial, BuildSetting::INTERSTITIAL_AD_ID());
}

void MediationAdapter::InterstitialAdReadyEvent(const AdInfo& ad) {
    Traces::Stop(TW_IS_LOAD, ad);
    // The waiting request is made afresh; its callback is taken out so that it does not stand in its own way.
    if (std::exchange(_interstitialShow, false)) {
        // With `waitUntilLoaded` false, an ad that is not ready after all gives the answer false
        // instead of a second wait. The funnel steps are sent again for this request.
        ShowInterstitial(std::exchange(_interstitialCallback, {}), _interstitialPlacement, false, kInterstitialTimeOut);
    }
    _retryAttempt = 0;
}

void MediationAdapter::InterstitialAdLoadFailedEvent(const AdInfo& ad, const AdError& error) {
    Traces::StopEmpty(TW_IS_LOAD, ad.AdUnitId, error);
    AnalyticsSender::AdsInterstitialEvent().FailedToLoad(_interstitialPlacement, EErrorFromType::MediationSdk,
                                                         error.Code, error.Message);
    // A waiting request ends with the first failed load; the retry below is for later requests.
    if (_interstitialShow) DispatchInterstitial(false);
    ++_retryAttempt;
    // The first failure in a row waits 2 s, the third 8 s, the sixth and later ones 64 s.
    After(static_cast<float>(1 << std::min(kMostDoublings, _retryAttempt)), &MediationAdapter::LoadInterstitial);
}

void MediationAdapter::ShowInterstitial(InterstitialCallback callback, std::string interstitialPlacement,
                                        bool waitUntilLoaded, float timeOut) {
    SendFunnelStep(ADFN_ISC_7_CALLBACK);
    // A stored callback marks a request as open, so an interstitial is not started over another
    // one or over a rewarded video.
    if (_interstitialCallback || _rewardedVideoCallback) return Answer(callback, false);
    SendFunnelStep(ADFN_ISC_8_ID);
    if (BuildSetting::INTERSTITIAL_AD_ID().empty()) return Answer(callback, false);

    // Otherwise the timer of an earlier wait could cancel this request: a wait begun at 0 s whose
    // ad loads at 2 s would still be answered false at 5 s, with the ad on the screen.
    App::ReleaseCoroutine(_interstitialTimeOut);
    _interstitialPlacement = std::move(interstitialPlacement);
    _interstitialCallback = std::move(callback);
    _interstitialShow = true;
    SendFunnelStep(ADFN_ISC_9_READY);

    if (IsInterstitialReady()) {
        SendFunnelStep(ADFN_ISC_10_CALL);
        Traces::StartShow(TW_IS_SHOW, BuildSetting::INTERSTITIAL_AD_ID(), _interstitialPlacement);
        Service().Show(AdFormat::Interstitial, _interstitialPlacement);
    } else if (waitUntilLoaded) {
        // Running out of time answers false but does not stop the load; an ad that arrives later
        // is kept for another request.
        _interstitialTimeOut = After(timeOut, &MediationAdapter::CancelInterstitial);
        LoadInterstitial();
    } else {
        DispatchInterstitial(false);
    }
}

void MediationAdapter::InterstitialAdShowFailedEvent(const AdInfo& ad, const AdError& error) {
    Traces::Stop(TW_IS_SHOW, ad, &error);
    AnalyticsSender::AdsInterstitialEvent().FailedToShow(_interstitialPlacement, EErrorFromType::MediationSdk,
                                                         error.Code, error.Message);
    if (_interstitialShow) DispatchInterstitial(false);
}

void MediationAdapter::InterstitialAdClosedEvent(const AdInfo& ad) {
    Traces::Stop(TW_IS_COMPLETE, ad);
    // Clears the request before the new load, so that the next ad is not taken for one that a
    // request is waiting for.
    DispatchInterstitial(true);
    LoadInterstitial();
    // The cooldown in `AdManager::IsIntervalOver` thus runs from the closing of the ad, not from
    // its display.
    User::LastAdTime() = Time::LocalNow();
}

void MediationAdapter::DispatchInterstitial(bool isShowed) {
    _interstitialShow = false;
    // With no request open, as when a leftover time-out fires, the callback is empty and nothing
    // is called.
    Answer(std::exchange(_interstitialCallback, {}), isShowed);
}

// Clears only the request: an ad that loads later is not shown for it, and a time-out still
// running finds nothing to answer.
void MediationAdapter::HideInterstitial() {
    _interstitialShow = false;
    _interstitialCallback = {};
}

}  // namespace Tallowick::Ads::Adapter
