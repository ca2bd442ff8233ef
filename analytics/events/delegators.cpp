/*
 * Decides which service handlers each family of events gets, and holds the sending code that does
 * more than fan out. The base class's Init calls the TryAdd methods in a fixed order once
 * IsGenuineApp has agreed, and each adds at most one handler. A family without an override here
 * has no handler for that service. Sending then walks the handlers that were added, so Init must
 * come before the first event.
 */
#include "analytics/events/delegators.h"

#include "analytics/analytics_sender.h"
#include "analytics/analytics_settings.h"
#include "analytics/debug_logger.h"
#include "analytics/handlers/attribution_handlers.h"
#include "analytics/handlers/event_analytics_handlers.h"
#include "analytics/handlers/game_metrics_handlers.h"
#include "analytics/handlers/live_ops_handlers.h"
#include "analytics/server/tw_analytic_helper.h"

namespace Tallowick::Core::AnalyticsV2 {

using namespace Handlers;

// The result is logged either way, under the name of the handler contract, so the log shows which
// families stayed without handlers. Both formats use {0} for the expected id, not the one the app
// runs under.
bool IEventDelegator::IsGenuineApp(std::string_view contractName) {
    const std::string& bundleId = BuildTools::BuildSetting::BundleId();
    const bool isGenuine = CurrentDevice().AppId == bundleId;
    DebugLogger::Log(fmt::format("EventDelegator<{}>", contractName), "Init",
                     isGenuine ? "OK. bundleId: {0}" : "... bundleId: {0}", bundleId);
    return isGenuine;
}

void AdsEventDelegator::TryAddGameMetricsHandler() {
    // Like the other switches on the kind, this has no default, so a compiler that checks enum
    // switches can point out a kind added later. A kind that returns without Add is simply not
    // reported to that service.
    switch (kind) {
        case AdKind::Interstitial: return Add<InterstitialEventHandler_GameMetrics>();
        case AdKind::Rewarded: return Add<RewardedEventHandler_GameMetrics>();
        case AdKind::Banner: return Add<BannerEventHandler_GameMetrics>();
        case AdKind::NativeAd: return Add<NativeAdEventHandler_GameMetrics>();
        case AdKind::OpenAd: return;
    }
}

void AdsEventDelegator::TryAddEventAnalyticsHandler() {
    switch (kind) {
        case AdKind::OpenAd: return Add<OpenAdEventHandler_EventAnalytics>();
        case AdKind::Interstitial: return Add<InterstitialEventHandler_EventAnalytics>();
        case AdKind::Rewarded: return Add<RewardedEventHandler_EventAnalytics>();
        case AdKind::Banner: return Add<BannerEventHandler_EventAnalytics>();
        case AdKind::NativeAd: return Add<NativeAdEventHandler_EventAnalytics>();
    }
}

void AdsEventDelegator::TryAddAttribution() {
    switch (kind) {
        case AdKind::Interstitial: return Add<InterstitialEventHandler_Attribution>();
        case AdKind::Rewarded: return Add<RewardedEventHandler_Attribution>();
        case AdKind::Banner: return Add<BannerEventHandler_Attribution>();
        // Open and native ads add nothing here, so their events pass this service by.
        case AdKind::OpenAd:
        case AdKind::NativeAd: return;
    }
}

void AdsEventDelegator::TryAddLiveOps() {
    switch (kind) {
        case AdKind::OpenAd: return Add<OpenAdEventHandler_LiveOps>();
        case AdKind::Interstitial: return Add<InterstitialEventHandler_LiveOps>();
        case AdKind::Rewarded: return Add<RewardedEventHandler_LiveOps>();
        case AdKind::Banner: return Add<BannerEventHandler_LiveOps>();
        case AdKind::NativeAd: return;
    }
}

void StageEventDelegator::TryAddGameMetricsHandler() {
    Add<StageEventHandler_GameMetrics>();
}
void StageEventDelegator::TryAddEventAnalyticsHandler() {
    Add<StageEventHandler_EventAnalytics>();
}
void StageEventDelegator::TryAddAttribution() {
    Add<StageEventHandler_Attribution>();
}
void StageEventDelegator::TryAddFunnel() {
    // Settings may be absent, hence the null test before the question. The answer is taken during
    // Init, so a later change of the setting needs Release and Init to take effect.
    if (AnalyticsSender::Settings() && AnalyticsSender::Settings()->UseStageAutoFunnel())
        Add<StageEventHandler_Funnel>();
}
void StageEventDelegator::TryAddLiveOps() {
    Add<StageEventHandler_LiveOps>();
}

void DesignEventDelegator::TryAddGameMetricsHandler() {
    Add<DesignEventHandler_GameMetrics>();
}
void DesignEventDelegator::TryAddLiveOps() {
    Add<DesignEventHandler_LiveOps>();
}

void FunnelEventDelegator::TryAddGameMetricsHandler() {
    Add<FunnelEventHandler_GameMetrics>();
}
void FunnelEventDelegator::TryAddLiveOps() {
    Add<FunnelEventHandler_LiveOps>();
}

void CustomEventDelegator::TryAddEventAnalyticsHandler() {
    Add<CustomEventHandler_EventAnalytics>();
}
void CustomEventDelegator::TryAddLiveOps() {
    Add<CustomEventHandler_LiveOps>();
}

void PaymentEventDelegator::TryAddGameMetricsHandler() {
    Add<PaymentEventHandler_GameMetrics>();
}
void PaymentEventDelegator::TryAddEventAnalyticsHandler() {
    Add<PaymentEventHandler_EventAnalytics>();
}
void PaymentEventDelegator::TryAddAttribution() {
    Add<PaymentEventHandler_Attribution>();
}
void PaymentEventDelegator::TryAddLiveOps() {
    Add<PaymentEventHandler_LiveOps>();
}

void ResourceEventDelegator::TryAddGameMetricsHandler() {
    Add<ResourceEventHandler_GameMetrics>();
}
void ResourceEventDelegator::TryAddEventAnalyticsHandler() {
    Add<ResourceEventHandler_EventAnalytics>();
}
void ResourceEventDelegator::TryAddLiveOps() {
    Add<ResourceEventHandler_LiveOps>();
}

void MobileNotificationEventDelegate::TryAddEventAnalyticsHandler() {
    Add<MobileNotificationEventHandler_EventAnalytics>();
}

void CustomEventDelegator::Send(std::string_view eventName, std::vector<CustomEventStringParam> stringParams,
                                std::vector<CustomEventLongParam> longParams,
                                std::vector<CustomEventDoubleParam> doubleParams, bool useTwAPI, bool immediately) {
    // The three lists are moved into one object that the handlers and TwAnalyticHelper all read by
    // const reference, so the parameters are not copied for each handler.
    const CustomEventParams parameters{std::move(stringParams), std::move(longParams), std::move(doubleParams)};
    FanOut(&ICustomEventHandler::SendCustomEvent, eventName, parameters);
    // This comes after the fan-out, so an exception from a handler skips it. It is no handler
    // itself, so Init and Release do not govern it, and without useTwAPI the value of immediately
    // has no effect.
    if (useTwAPI) TwAnalyticHelper::Log(eventName, parameters, immediately);
}

// Makes no check of its own; the caller must have verified the purchase.
void PaymentEventDelegator::SendAfterVerification(PaymentInfo payment) {
    // The log line has to come before the post, which moves the payment away.
    DebugLogger::Log(
        "PaymentEventDelegator", "SendAfterVerification",
        "BEGIN | productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4}, cartType: {5}",
        payment.ProductName, payment.Currency, payment.Amount, payment.ItemType, payment.ItemId, payment.CartType);
    // The task owns the payment and looks up the delegator when it runs. It does not capture this
    // object, so it does not depend on this object's lifetime.
    Engine::Current().MainThread()->Post(
        [payment = std::move(payment)] { AnalyticsSender::PaymentEvent().Send(payment); });
}

}  // namespace Tallowick::Core::AnalyticsV2
