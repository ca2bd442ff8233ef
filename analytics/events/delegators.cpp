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

bool IEventDelegator::IsGenuineApp(std::string_view contractName) {
    const std::string& bundleId = BuildTools::BuildSetting::BundleId();
    const bool isGenuine = CurrentDevice().AppId == bundleId;
    DebugLogger::Log(fmt::format("EventDelegator<{}>", contractName), "Init", "{0} bundleId: {1}",
                     isGenuine ? "OK." : "...", bundleId);
    return isGenuine;
}

void AdsEventDelegator::AddHandlers() {
    switch (kind) {
        case AdKind::OpenAd: return Add<AdEventHandler_EventAnalytics, AdEventHandler_LiveOps>(kind);
        case AdKind::NativeAd: Add<NativeAdEventHandler_GameMetrics>(); return Add<AdEventHandler_EventAnalytics>(kind);
        default:
            return Add<AdEventHandler_GameMetrics, AdEventHandler_EventAnalytics, AdEventHandler_Attribution,
                       AdEventHandler_LiveOps>(kind);
    }
}

void StageEventDelegator::AddHandlers() {
    Add<StageEventHandler_GameMetrics, StageEventHandler_EventAnalytics, StageEventHandler_Attribution>();
    if (AnalyticsSender::Settings() && AnalyticsSender::Settings()->UseStageAutoFunnel) Add<StageEventHandler_Funnel>();
    Add<StageEventHandler_LiveOps>();
}

void DesignEventDelegator::AddHandlers() {
    Add<DesignEventHandler_GameMetrics, DesignEventHandler_LiveOps>();
}

void FunnelEventDelegator::AddHandlers() {
    Add<FunnelEventHandler_GameMetrics, FunnelEventHandler_LiveOps>();
}

void CustomEventDelegator::AddHandlers() {
    Add<CustomEventHandler_EventAnalytics, CustomEventHandler_LiveOps>();
}

void PaymentEventDelegator::AddHandlers() {
    Add<PaymentEventHandler_GameMetrics, PaymentEventHandler_EventAnalytics, PaymentEventHandler_Attribution,
        PaymentEventHandler_LiveOps>();
}

void ResourceEventDelegator::AddHandlers() {
    Add<ResourceEventHandler_GameMetrics, ResourceEventHandler_EventAnalytics, ResourceEventHandler_LiveOps>();
}

void MobileNotificationEventDelegate::AddHandlers() {
    Add<MobileNotificationEventHandler_EventAnalytics>();
}

void CustomEventDelegator::Send(std::string_view eventName, std::vector<CustomEventStringParam> stringParams,
                                std::vector<CustomEventLongParam> longParams,
                                std::vector<CustomEventDoubleParam> doubleParams, bool useTwAPI, bool immediately) {
    const CustomEventParams parameters{std::move(stringParams), std::move(longParams), std::move(doubleParams)};
    FanOut(&ICustomEventHandler::SendCustomEvent, eventName, parameters);
    if (useTwAPI) TwAnalyticHelper::Log(eventName, parameters, immediately);
}

void PaymentEventDelegator::SendAfterVerification(PaymentInfo payment) {
    DebugLogger::Log(
        "PaymentEventDelegator", "SendAfterVerification",
        "BEGIN | productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4}, cartType: {5}",
        payment.ProductName, payment.Currency, payment.Amount, payment.ItemType, payment.ItemId, payment.CartType);
    Engine::Current().MainThread()->Post(
        [payment = std::move(payment)] { AnalyticsSender::PaymentEvent().Send(payment); });
}

}  // namespace Tallowick::Core::AnalyticsV2
