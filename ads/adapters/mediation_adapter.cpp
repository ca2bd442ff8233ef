/*
 * Starts the mediation service and holds the helpers that the ad formats share: delayed steps, bid
 * requests and revenue reports. `Init` starts bidding, if it is configured, and then the service,
 * whose `Initialized` event sets privacy and starts each format. Delayed steps and bids finish
 * later, so they hold the adapter by `Ref` and skip the step once it is gone.
 */
#include "ads/adapters/mediation_adapter.h"

#include "ads/adapters/ad_traces.h"
#include "ads/common.h"
#include "ads/pre_bid_setting.h"
#include "analytics/server/tw_analytic_helper.h"
#include "platform/ad_services/consent_service.h"
#include "platform/base/environment.h"

namespace Tallowick::Ads::Adapter {
namespace {

constexpr std::string_view kDebuggerSeenKey = "SDK_TEST";

// Takes its arguments by value, since they must live on in the coroutine's frame after the caller
// has returned.
Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void MediationAdapter::Init() {
    // A second run would subscribe the handler again, and the formats would be started twice.
    if (std::exchange(_isInitialized, true)) return;
    if (const std::string& appId = PreBidSetting::Instance().AppId(); !appId.empty()) {
        PreBidService::Current().Initialize(appId, AdMediation::kName, BuildSetting::IS_DEV(), BuildSetting::IS_DEV());
        _initializedPreBid = true;
    }
    // Subscribed before `Initialize`, so the event is not missed even if it is raised inside that
    // call.
    Service().Initialized.Subscribe(this, &MediationAdapter::OnServiceInitialized);
    Service().Initialize(EnvironmentValue("TARNMOOR_MEDIATION_KEY"), true);
}

void MediationAdapter::OnServiceInitialized() {
    const bool hasConsent = ConsentService::Current().HasConsent();
    // Comes before the formats are started, because `InitInterstitial` requests its first ad
    // straight away.
    Service().SetPrivacy(hasConsent, !hasConsent);
    InitInterstitial();
    InitRewardedVideo();
    InitBanner();
    InitMREC();
    if (BuildSetting::IS_DEV() && Prefs().GetInt(kDebuggerSeenKey) == 0) {
        Prefs().SetInt(kDebuggerSeenKey, 1);
        // Saved before the debugger opens, so that it comes up by itself only once.
        Prefs().Flush();
        Service().ShowDebugger();
    }
}

void MediationAdapter::OnPause(bool pauseStatus) {
    if (_rewardedVideoCallback) AnalyticsSender::NotifyPause(pauseStatus, _rewardedPlacement);
}

RoutineHandle MediationAdapter::After(float seconds, Step step) {
    return App::Coroutine(CallAfter(seconds, [self = Ref(this), step] {
        if (self) std::invoke(step, *self);
    }));
}

void MediationAdapter::PreBid(AdFormat format, const BidRequest& request, const std::string& trace, Step next) {
    if (!trace.empty()) Traces::StartLoad(trace, request.SlotId);
    PreBidService::Current().Request(request, [self = Ref(this), format, trace, next](const BidResult& result) {
        if (!trace.empty()) {
            if (const auto* error = std::get_if<AdError>(&result))
                PerformanceTrace::PutAttribute(trace, "Error", error->Message);
            PerformanceTrace::StopTrace(trace);
        }
        // An error is handed on like a bid and `next` still runs, so a failed bid delays the load
        // but does not stop it.
        Service().AttachBid(format, result);
        if (self) std::invoke(next, *self);
    });
}

void MediationAdapter::ReportRevenue(AdFormat format, const AdInfo& ad) {
    using Core::AnalyticsV2::Handlers::TwAnalyticHelper;
    const Core::AnalyticsV2::RevenuePaidInfo info{ad.NetworkName, ad.AdUnitId, ad.Placement, ad.NetworkPlacement,
                                                  ad.Revenue};
    // Banner revenue ends here and does not reach `TwAnalyticHelper`.
    if (format == AdFormat::Banner) return AnalyticsSender::AdsBannerEvent().RevenuePaid(ad.AdUnitId, info);

    const bool isRewarded = format == AdFormat::Rewarded;
    if (isRewarded) {
        AnalyticsSender::AdsRewardedVideoEvent().RevenuePaid(ad.AdUnitId, info);
    } else {
        // Whatever is neither banner nor rewarded is reported as an interstitial, here and below.
        AnalyticsSender::AdsInterstitialEvent().RevenuePaid(ad.AdUnitId, info);
    }
    TwAnalyticHelper::Log(isRewarded ? TwAnalyticHelper::AdFormat::reward : TwAnalyticHelper::AdFormat::interstitial,
                          ad.Placement, ad.AdUnitId, ad.NetworkName, ad.NetworkPlacement, ad.WaterfallName, ad.Revenue);
}

}  // namespace Tallowick::Ads::Adapter
