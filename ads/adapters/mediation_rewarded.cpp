/*
 * Loads rewarded videos through the mediation service, shows them on request and answers the
 * caller with a result code. A load runs from LoadRewardedAd through an optional pre-bid and a
 * delay to RequestRewardedAd. A show runs from ShowRewardedVideo to the service, whose events
 * bring control back. The pending callback, the placement and `_isRewarded` belong to the current
 * request and are shared by the handlers. InitRewardedVideo has to come first, since it connects
 * those events and starts the first load.
 */
#include "ads/adapters/ad_traces.h"
#include "ads/adapters/mediation_adapter.h"
#include "ads/common.h"
#include "ads/pre_bid_setting.h"

namespace Tallowick::Ads::Adapter {
namespace {

constexpr const char* TW_RV_LOAD = "TW_RV_LOAD";
constexpr const char* TW_RV_LOAD_PREBID = "TW_RV_LOAD_PREBID";
constexpr const char* TW_RV_SHOW = "TW_RV_SHOW";
constexpr const char* TW_RV_COMPLETE = "TW_RV_COMPLETE";

constexpr float kReloadSeconds = 5;
/// Some networks grant the reward only after they have reported the close.
constexpr float kLateRewardSeconds = 0.5f;

Core::AnalyticsV2::RewardedEventDelegator& Report() {
    return AnalyticsSender::AdsRewardedVideoEvent();
}

/// The time from which the interstitials' cooldown counts, now that the video begun at `start` is closed.
DateTime LastAdTimeAfterVideo(DateTime start) {
    const DateTime now = Time::LocalNow();
    const bool isStyleA = RemoteConfigToInt(RemoteConfig::IS_ITV_A_ON) == 1 &&
                          DataBase::ContainsKey<RemoteConfig>(RemoteConfig::IS_ITV_A);
    if (!isStyleA) return now;

    // Late in the cooldown a fixed rest of it is left. Early in it, the video's own time merely does not count.
    const double cooldown = RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
    const float elapsed = std::max(static_cast<float>(TotalSeconds(start - User::LastAdTime())), 0.f);
    // With a cooldown of 60, an IS_ITV_A of 20 and 40 s elapsed, 40 > 30 gives now - 40 s, so 20 s
    // remain. With 10 s elapsed and a video of 30 s, the last ad time moves 30 s forward, and the
    // cooldown again stands at 10 s.
    if (elapsed > cooldown / 2) return now + SpanOfSeconds(RemoteConfigToInt(RemoteConfig::IS_ITV_A) - cooldown);
    return User::LastAdTime() + (now - start);
}

}  // namespace

void MediationAdapter::InitRewardedVideo() {
    AdEvents& events = Service().Events(AdFormat::Rewarded);
    events.Loaded.Subscribe(this, &MediationAdapter::OnRewardedAdLoadedEvent);
    events.LoadFailed.Subscribe(this, &MediationAdapter::OnRewardedAdFailedEvent);
    events.DisplayFailed.Subscribe(this, &MediationAdapter::RewardedVideoAdShowFailedEvent);
    events.Hidden.Subscribe(this, &MediationAdapter::RewardedVideoAdClosedEvent);
    events.RevenuePaid.Subscribe(this, std::bind_front(&ReportRevenue, AdFormat::Rewarded));
    events.Displayed.Subscribe(this, [](const AdInfo& ad) {
        Traces::Stop(TW_RV_SHOW, ad);
        Traces::StartWatching(TW_RV_COMPLETE, ad);
    });
    // Only notes the reward; the caller is answered after the close, in DispatchRewardedVideo.
    events.Rewarded.Subscribe(this, [this] { _isRewarded = true; });
    events.Clicked.Subscribe(this, [](const AdInfo& ad) { Report().Click(ad.AdUnitId); });
    LoadRewardedAd();
}

void MediationAdapter::LoadRewardedAd() {
    if (BuildSetting::REWARDED_AD_ID().empty()) return;
    const std::string& slotId = PreBidSetting::Instance().RewardedVideoSlotId();
    // The exchange runs only if CanPreBid allows a bid, so a load without one leaves the flag down
    // for a later load. Once a bid was started, further loads skip it.
    if (!CanPreBid(slotId) || std::exchange(_isLoadedPreBidRewardedVideo, true)) return LoadMediationRewardedAd();
    PreBid(AdFormat::Rewarded, {slotId, {320, 480}, true}, TW_RV_LOAD_PREBID,
           &MediationAdapter::LoadMediationRewardedAd);
}

void MediationAdapter::LoadMediationRewardedAd() {
    // Takes the pending delay and leaves 5 s for the next load. OnRewardedAdLoadedEvent sets it
    // back to 0, so the load after a watched video is asked for with no delay, while a retry after
    // a failure waits 5 s.
    After(std::exchange(_dealyedLoadTimeRewardedVideo, kReloadSeconds), &MediationAdapter::RequestRewardedAd);
}

void MediationAdapter::RequestRewardedAd() {
    Service().Load(AdFormat::Rewarded, BuildSetting::REWARDED_AD_ID());
    Traces::StartLoad(TW_RV_LOAD, BuildSetting::REWARDED_AD_ID());
}

void MediationAdapter::OnRewardedAdLoadedEvent(const AdInfo& ad) {
    Traces::Stop(TW_RV_LOAD, ad);
    _dealyedLoadTimeRewardedVideo = 0;
}

void MediationAdapter::OnRewardedAdFailedEvent(const AdInfo& ad, const AdError& error) {
    Traces::StopEmpty(TW_RV_LOAD, ad.AdUnitId, error);
    Report().FailedToLoad(_rewardedPlacement, EErrorFromType::MediationSdk, error.Code, error.Message);
    LoadRewardedAd();
}

void MediationAdapter::ShowRewardedVideo(RewardedCallback callback, std::string placement, bool waitUntilLoaded,
                                         float timeOut) {
    if (BuildSetting::REWARDED_AD_ID().empty()) return Answer(callback, Code::FAIL);
    // The wait of a replaced request would otherwise run out under this one's video, and cost it the reward.
    App::ReleaseCoroutine(_rewardedWait);
    _rewardedPlacement = std::move(placement);
    _rewardedVideoCallback = std::move(callback);
    // A reward flag left from an earlier video must not count for this one.
    _isRewarded = false;

    if (IsRewardedVideoReady()) return DisplayRewardedVideo();
    if (!waitUntilLoaded) return CancelRewardedVideo(Code::LOAD_FAIL);
    _rewardedWait = App::Coroutine(ShowRewardedVideoOnceLoaded(timeOut));
}

Routine MediationAdapter::ShowRewardedVideoOnceLoaded(float timeOut) {
    // Readiness is tested before the time, so a video that arrives in the last frame is still
    // shown.
    while (!IsRewardedVideoReady()) {
        timeOut -= Time::Delta();
        if (timeOut < 0) co_return CancelRewardedVideo(Code::TIME_OUT);
        co_await NextFrame();
    }
    DisplayRewardedVideo();
}

void MediationAdapter::DisplayRewardedVideo() {
    Report().Show(_rewardedPlacement);
    // Set before Show, because the close handler measures the video's length from it.
    _rvDisplayStartTime = Time::LocalNow();
    Traces::StartShow(TW_RV_SHOW, BuildSetting::REWARDED_AD_ID(), _rewardedPlacement);
    Service().Show(AdFormat::Rewarded, _rewardedPlacement);
}

void MediationAdapter::CancelRewardedVideo(Code adErrorCode) {
    Report().FailedToShow(_rewardedPlacement, EErrorFromType::MediationSdk, static_cast<int>(adErrorCode), "");
    // The field is emptied before the callback runs, so a callback that asks for another video at
    // once can store its own here.
    Answer(std::exchange(_rewardedVideoCallback, {}), adErrorCode);
}

void MediationAdapter::RewardedVideoAdShowFailedEvent(const AdInfo& ad, const AdError& error) {
    Traces::Stop(TW_RV_SHOW, ad, &error);
    Report().FailedToShow(_rewardedPlacement, EErrorFromType::MediationSdk, error.Code, error.Message);
    Answer(std::exchange(_rewardedVideoCallback, {}), Code::LOAD_FAIL);
    LoadRewardedAd();
}

void MediationAdapter::RewardedVideoAdClosedEvent(const AdInfo& ad) {
    Traces::Stop(TW_RV_COMPLETE, ad);
    // The answer waits for a late reward; the cooldown and the next load do not.
    After(kLateRewardSeconds, &MediationAdapter::DispatchRewardedVideo);
    User::LastAdTime() = LastAdTimeAfterVideo(_rvDisplayStartTime);
    LoadRewardedAd();
}

void MediationAdapter::DispatchRewardedVideo() {
    const bool isRewarded = std::exchange(_isRewarded, false);
    if (isRewarded) Report().Complete(_rewardedPlacement);
    // SUCCESS means here that the video was closed without a reward.
    Answer(std::exchange(_rewardedVideoCallback, {}), isRewarded ? Code::REWARED : Code::SUCCESS);
}

}  // namespace Tallowick::Ads::Adapter
