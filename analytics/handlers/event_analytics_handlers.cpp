#include "analytics/handlers/event_analytics_handlers.h"

#include "analytics/analytics_sender.h"
#include "analytics/debug_logger.h"
#include "analytics/handlers/handler_texts.h"
#include "app/app_state.h"
#include "platform/services/event_analytics.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

using EventAnalyticsHelper::LogEvent;

struct AdFormatNames {
    EAnalyticsEvent Event;
    std::string_view IsFirstKey;  ///< The preference that is 1 until the format has been shown.
};

/// By `AdKind`.
constexpr AdFormatNames kAdFormats[] = {
    {EAnalyticsEvent::ad_openad, "av2_oaeh_if"},  {EAnalyticsEvent::ad_interstitial, "av2_ieh_if"},
    {EAnalyticsEvent::ad_rewarded, "av2_reh_if"}, {EAnalyticsEvent::ad_banner, "av2_beh_if"},
    {EAnalyticsEvent::ad_native, "av2_naeh_if"},
};

Json::Object RevenueParameters(const RevenuePaidInfo& info, std::string_view adType = {}) {
    Json::Object parameters{{"ad_platform", AnalyticsSender::ADS_SDK_NAME},
                            {"ad_source", info.NetworkName},
                            {"ad_unit_name", info.AdUnitId},
                            {"ad_format", info.NetworkPlacement}};
    if (!adType.empty()) parameters["ad_type"] = adType;
    parameters["currency"] = "USD";
    parameters["value"] = info.Revenue;
    parameters["revenue"] = info.Revenue;
    return parameters;
}

Json::Object StageParameters(const StageInfo& stage) {
    Json::Object parameters;
    if (stage.World) parameters["world_id"] = WorldText(stage.World, 3);
    parameters["stage_id"] = StageText(stage.Stage, 3);
    if (stage.StateName && !stage.StateName->empty()) parameters["stage_state"] = *stage.StateName;
    return parameters;
}

void SendResource(EAnalyticsEvent event, const ResourceInfo& info) {
    LogEvent(EnumName(event), {{"virtual_currency_name", info.Currency},
                               {"value", info.Amount},
                               {"placement", info.Placement},
                               {"item_name", info.ItemId}});
}

}  // namespace

void EventAnalyticsHelper::LogEvent(std::string_view eventName, Json::Object parameters) {
    if (!App::IsInitedEventAnalytics()) return;
    AnalyticsSender::UserProperties().ForEach(
        [&](const std::string& name, const auto& value) { parameters[name] = value; });
    EventAnalytics::Current().LogEvent(eventName, std::move(parameters));
}

void EventAnalyticsHelper::RevenuePaid(const RevenuePaidInfo& info) {
    LogEvent(EventAnalytics::kAdImpressionEvent, RevenueParameters(info));
}

void EventAnalyticsHelper::SendInvalidUnitIdEvent(AdKind kind, const RevenuePaidInfo& info) {
    LogEvent(EnumName(EAnalyticsEvent::ad_impression_invalid),
             RevenueParameters(info, kind == AdKind::Rewarded ? "reward_video" : "interstitial"));
}

void AdEventHandler_EventAnalytics::Send(const AdEvent& event) {
    const AdFormatNames& format = kAdFormats[static_cast<int>(kind)];
    const bool isFirst = Prefs().GetInt(format.IsFirstKey, 1) == 1;

    std::string line = kind == AdKind::NativeAd ? AdSummary(event) : AdDetails(event);
    const bool isPlain = !event.Error && !event.Revenue && event.Operation != AdOperation::Click;
    if (isPlain && kind != AdKind::NativeAd) line += ",  isFirst: " + ToText(isFirst);
    LogAd(kind, "EventAnalytics", event, line);

    if (event.Revenue) return EventAnalyticsHelper::RevenuePaid(*event.Revenue);
    Json::Object parameters{{"action", EnumName(static_cast<EAnalyticsAction>(event.Operation))},
                            {"placement", event.Subject}};
    if (event.Error) {
        parameters["fail_platform"] = EnumName(event.Error->ErrorFromType);
        parameters["fail_code"] = ToText(event.Error->ErrorCode);
    } else {
        parameters["is_first"] = isFirst ? 1 : 0;
    }
    LogEvent(EnumName(format.Event), std::move(parameters));

    if (event.Operation == AdOperation::Show && isFirst) {
        Prefs().SetInt(format.IsFirstKey, 0);
        Prefs().Flush();
    }
}

void StageEventHandler_EventAnalytics::StartStage(const StageInfo& stage) {
    startTime = Time::LocalNow();
    lastStarted = StageParameters(stage);
    LogEvent(EnumName(EAnalyticsEvent::level_start), lastStarted);
}

void StageEventHandler_EventAnalytics::CompleteStage(const StageInfo& stage, int) {
    SendEndEvent(stage, true);
}

void StageEventHandler_EventAnalytics::FailStage(const StageInfo& stage) {
    SendEndEvent(stage, false);
}

void StageEventHandler_EventAnalytics::SendEndEvent(const StageInfo& stage, bool isComplete) const {
    Json::Object parameters{{"success", isComplete ? 1 : 0}, {"fail", isComplete ? 0 : 1}};
    const Json::Object names = StageParameters(stage);
    for (const auto& [key, name] : names) parameters[key] = name;
    if (names == lastStarted) parameters["timespent"] = TotalSeconds(Time::LocalNow() - startTime);
    LogEvent(EnumName(EAnalyticsEvent::level_end), std::move(parameters));
}

void CustomEventHandler_EventAnalytics::SendCustomEvent(std::string_view eventName,
                                                        const CustomEventParams& parameters) {
    const auto log = [](std::string_view format, const auto&... arguments) {
        DebugLogger::Log("CustomEventHandler_EventAnalytics", "SendCustomEvent", format, arguments...);
    };
    log("Begin.  eventName: {0}", eventName);
    Json::Object sent;
    parameters.ForEachFilled([&](const std::string& name, const auto& value) {
        sent[name] = value;
        log("name: {0},  value: {1}", name, value);
    });
    LogEvent(eventName, std::move(sent));
    log("End");
}

void PaymentEventHandler_EventAnalytics::Send(const PaymentInfo& payment) {
    LogEvent("in_app_purchase", {{"action", "in_app_purchase"},
                                 {"currency", payment.Currency},
                                 {"amount", payment.Amount},
                                 {"item_type", payment.ItemType},
                                 {"item_id", payment.ItemId},
                                 {"cart_type", payment.CartType}});
}

void PaymentEventHandler_EventAnalytics::SendSubscription(std::string_view currency, float price,
                                                          std::string_view productId) {
    LogEvent("in_app_subscription", {{"action", "in_app_subscription"},
                                     {"currency", currency},
                                     {"price", double{price}},
                                     {"productId", productId}});
}

void ResourceEventHandler_EventAnalytics::Source(const ResourceInfo& earned) {
    SendResource(EAnalyticsEvent::earn_virtual_currency, earned);
}

void ResourceEventHandler_EventAnalytics::Sink(const ResourceInfo& spent) {
    SendResource(EAnalyticsEvent::spend_virtual_currency, spent);
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
