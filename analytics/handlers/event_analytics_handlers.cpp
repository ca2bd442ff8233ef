/*
 * Translates ad, stage, custom, payment and resource events into named events with JSON parameters
 * for EventAnalytics. Each handler builds its parameters and passes them to
 * EventAnalyticsHelper::LogEvent, the single exit, which also adds the user properties. Two things
 * are remembered between calls: a stored flag per ad format for its first show, and the last
 * started stage with its time, from which the end event gets its duration. Many event and
 * parameter names come from enumeration members, so renaming a member changes what is sent.
 */
#include "analytics/handlers/event_analytics_handlers.h"

#include "analytics/analytics_sender.h"
#include "analytics/debug_logger.h"
#include "analytics/handlers/handler_texts.h"
#include "app/app_state.h"
#include "platform/services/event_analytics.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

using EventAnalyticsHelper::LogEvent;

// Rows are picked by the number of the AdKind, so their order must follow it. The keys live in the
// player's preferences; changing one would make that format count as never shown.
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

// The revenue goes out twice, as value and as revenue, and ad_format carries the network's
// placement rather than the AdKind.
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

std::string Key(EAnalyticsParamKey key) {
    return std::string(EnumName(key));
}

/// What names the stage; empty names are left out.
Json::Object StageParameters(const std::string& world, const std::string& stage, std::string_view stateName) {
    Json::Object parameters;
    if (!world.empty()) parameters[Key(EAnalyticsParamKey::world_id)] = world;
    if (!stage.empty()) parameters[Key(EAnalyticsParamKey::stage_id)] = stage;
    if (!stateName.empty()) parameters[Key(EAnalyticsParamKey::stage_state)] = stateName;
    return parameters;
}

// No world gives an empty text, which StageParameters then leaves out. An untyped world takes the
// configured prefix, a typed one its own type.
std::string WorldOf(const StageInfo& stage) {
    using Handler = StageEventHandler_EventAnalytics;
    if (!stage.World) return "";
    return stage.World->Type ? Handler::TypeIdToStr(*stage.World->Type, stage.World->Id)
                             : Handler::DefaultWorldStr(stage.World->Id);
}

std::string StageOf(const StageInfo& stage) {
    using Handler = StageEventHandler_EventAnalytics;
    return stage.Stage.Type ? Handler::TypeIdToStr(*stage.Stage.Type, stage.Stage.Id)
                            : Handler::DefaultStageStr(stage.Stage.Id);
}

}  // namespace

void EventAnalyticsHelper::LogEvent(std::string_view eventName, Json::Object parameters) {
    // Events that come before initialisation are dropped, not queued.
    if (!App::IsInitedEventAnalytics()) return;
    AnalyticsSender::TryAppendUserPropertiesToEventAnalyticsParam(parameters);
    EventAnalytics::Current().LogEvent(eventName, std::move(parameters));
}

void EventAnalyticsHelper::SendEvent(EAnalyticsEvent event, EAnalyticsAction action, std::string_view placement,
                                     int isFirst) {
    LogEvent(EnumName(event), {{Key(EAnalyticsParamKey::action), EnumName(action)},
                               {Key(EAnalyticsParamKey::placement), placement},
                               {Key(EAnalyticsParamKey::is_first), isFirst}});
}

// The code is sent as text, and the error's message is not sent.
void EventAnalyticsHelper::SendFailEvent(EAnalyticsEvent event, EAnalyticsAction action, std::string_view placement,
                                         const ErrorInfo& error) {
    LogEvent(EnumName(event), {{Key(EAnalyticsParamKey::action), EnumName(action)},
                               {Key(EAnalyticsParamKey::placement), placement},
                               {Key(EAnalyticsParamKey::fail_platform), EnumName(error.ErrorFromType)},
                               {Key(EAnalyticsParamKey::fail_code), ToText(error.ErrorCode)}});
}

void EventAnalyticsHelper::RevenuePaid(const RevenuePaidInfo& info) {
    LogEvent(EventAnalytics::kAdImpressionEvent, RevenueParameters(info));
}

// Kinds other than Rewarded are all reported as interstitial.
void EventAnalyticsHelper::SendInvalidUnitIdEvent(AdKind kind, const RevenuePaidInfo& info) {
    LogEvent(EnumName(EAnalyticsEvent::ad_impression_invalid),
             RevenueParameters(info, kind == AdKind::Rewarded ? "reward_video" : "interstitial"));
}

bool AdEventHandler_EventAnalytics::IsFirst() const {
    // A missing preference reads as 1, so a format that was never shown is first without any
    // setup.
    return Prefs().GetInt(kAdFormats[static_cast<int>(kind)].IsFirstKey, 1) == 1;
}

void AdEventHandler_EventAnalytics::SetIsFirst(bool isFirst) const {
    Prefs().SetInt(kAdFormats[static_cast<int>(kind)].IsFirstKey, isFirst ? 1 : 0);
    Prefs().Flush();
}

void AdEventHandler_EventAnalytics::Send(const AdEvent& event) {
    // Read once before sending, so the show that clears the flag still reports is_first as 1. On a
    // new install a load sends 1, the first show 1 and the next load 0.
    const bool isFirst = IsFirst();
    std::string line = kind == AdKind::NativeAd ? AdSummary(event) : AdDetails(event);
    const bool isPlain = !event.Error && !event.Revenue && event.Operation != AdOperation::Click;
    // Affects the log alone: clicks and native ads also send the flag, although their line omits
    // it.
    if (isPlain && kind != AdKind::NativeAd) line += ",  isFirst: " + ToText(isFirst);
    LogAd(kind, "EventAnalytics", event, line);

    // Revenue is checked first and goes as an ad impression, with neither an action nor the
    // format's own event name.
    if (event.Revenue) return EventAnalyticsHelper::RevenuePaid(*event.Revenue);
    const EAnalyticsEvent sent = kAdFormats[static_cast<int>(kind)].Event;
    // The number is carried over as it stands, so EAnalyticsAction must hold the matching actions
    // at the same values as AdOperation.
    const auto action = static_cast<EAnalyticsAction>(event.Operation);
    if (event.Error) return EventAnalyticsHelper::SendFailEvent(sent, action, event.Subject, *event.Error);
    EventAnalyticsHelper::SendEvent(sent, action, event.Subject, isFirst ? 1 : 0);
    // Only a show clears the flag; a failure with an error has already returned above.
    if (event.Operation == AdOperation::Show && isFirst) SetIsFirst(false);
}

std::string StageEventHandler_EventAnalytics::TypeIdToStr(std::string_view type, int id) {
    // Pads to at least three digits: type world with id 7 gives world_007, and id 1234 gives
    // world_1234.
    return fmt::format("{}_{:03}", type, id);
}

std::string StageEventHandler_EventAnalytics::DefaultWorldStr(int worldId) {
    return TypeIdToStr(StageNaming().Prefix_World(), worldId);
}

std::string StageEventHandler_EventAnalytics::DefaultStageStr(int stageId) {
    return TypeIdToStr(StageNaming().Prefix_Stage(), stageId);
}

void StageEventHandler_EventAnalytics::StartStage(const StageInfo& stage) {
    SendStartEvent(WorldOf(stage), StageOf(stage), stage.StateName.value_or(""));
}

void StageEventHandler_EventAnalytics::CompleteStage(const StageInfo& stage, int) {
    SendEndEvent(WorldOf(stage), StageOf(stage), stage.StateName.value_or(""), true);
}

void StageEventHandler_EventAnalytics::FailStage(const StageInfo& stage) {
    SendEndEvent(WorldOf(stage), StageOf(stage), stage.StateName.value_or(""), false);
}

// Keeps the names exactly as sent, since the end event is matched against them by text. A new
// start overwrites the former one, so just one stage is timed at a time.
void StageEventHandler_EventAnalytics::SendStartEvent(const std::string& world, const std::string& stage,
                                                      std::string_view stateName) {
    _startTime = Time::LocalNow();
    _lastWorld = world;
    _lastStage = stage;
    _lastStateName = stateName;
    LogEvent(EnumName(EAnalyticsEvent::level_start), StageParameters(world, stage, stateName));
}

// The time spent is sent only when world, stage and state name all equal those of the last start:
// starting stage 12 and ending stage 13 sends level_end without timespent. The remembered start is
// not cleared, so a repeated end of the same stage counts from the same moment.
void StageEventHandler_EventAnalytics::SendEndEvent(const std::string& world, const std::string& stage,
                                                    std::string_view stateName, bool isComplete) const {
    Json::Object parameters{{Key(EAnalyticsParamKey::success), isComplete ? 1 : 0},
                            {Key(EAnalyticsParamKey::fail), isComplete ? 0 : 1}};
    // The temporary object lives until the loop ends, so its values can be moved out.
    for (auto& [key, name] : StageParameters(world, stage, stateName)) parameters[key] = std::move(name);
    if (world == _lastWorld && stage == _lastStage && stateName == _lastStateName)
        parameters[Key(EAnalyticsParamKey::timespent)] = TotalSeconds(Time::LocalNow() - _startTime);
    LogEvent(EnumName(EAnalyticsEvent::level_end), std::move(parameters));
}

void CustomEventHandler_EventAnalytics::SendCustomEvent(std::string_view eventName,
                                                        const CustomEventParams& parameters) {
    const auto log = [](std::string_view format, const auto&... arguments) {
        DebugLogger::Log("CustomEventHandler_EventAnalytics", "SendCustomEvent", format, arguments...);
    };
    log("Begin.  eventName: {0}", eventName);
    Json::Object sent;
    // Empty texts are skipped but zero numbers are sent. Names share one object, so when groups
    // use the same name the later write wins: reals over integers over texts.
    parameters.ForEachFilled([&](const std::string& name, const auto& value) {
        sent[name] = value;
        log("name: {0},  value: {1}", name, value);
    });
    LogEvent(eventName, std::move(sent));
    log("End");
}

// The amount stays in minor units, 499 for 4.99; the product name and the receipt are not sent.
void PaymentEventHandler_EventAnalytics::Send(const PaymentInfo& payment) {
    LogEvent("in_app_purchase", {{"action", "in_app_purchase"},
                                 {"currency", payment.Currency},
                                 {"amount", payment.Amount},
                                 {"item_type", payment.ItemType},
                                 {"item_id", payment.ItemId},
                                 {"cart_type", payment.CartType}});
}

// Widening the float keeps its rounding, so 4.99 goes as about 4.98999977.
void PaymentEventHandler_EventAnalytics::SendSubscription(std::string_view currency, float price,
                                                          std::string_view productId) {
    LogEvent("in_app_subscription", {{"action", "in_app_subscription"},
                                     {"currency", currency},
                                     {"price", double{price}},
                                     {"productId", productId}});
}

void ResourceEventHandler_EventAnalytics::Source(const ResourceInfo& earned) {
    SendEventAnalyticsEvent(EAnalyticsEvent::earn_virtual_currency, earned);
}

void ResourceEventHandler_EventAnalytics::Sink(const ResourceInfo& spent) {
    SendEventAnalyticsEvent(EAnalyticsEvent::spend_virtual_currency, spent);
}

// Earned and spent amounts keep the sign they came with; the event's name alone tells the
// direction.
void ResourceEventHandler_EventAnalytics::SendEventAnalyticsEvent(EAnalyticsEvent event, const ResourceInfo& info) {
    LogEvent(EnumName(event), {{Key(EAnalyticsParamKey::virtual_currency_name), info.Currency},
                               {Key(EAnalyticsParamKey::value), info.Amount},
                               {Key(EAnalyticsParamKey::placement), info.Placement},
                               {Key(EAnalyticsParamKey::item_name), info.ItemId}});
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
