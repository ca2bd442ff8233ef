/*
 * Turns events into named live-ops events whose parameters are text, or into the service's own
 * progression, impression and purchase calls. An ad event goes through `AdParameters` and is sent
 * under the name of its format, after an impression has been recorded where the step counts as
 * one. Design events also carry a count that is kept in the preferences and so outlives the run.
 * The funnel and stage names come from the shared text helpers.
 */
#include "analytics/handlers/live_ops_handlers.h"

#include "analytics/analytics_sender.h"
#include "analytics/handlers/handler_texts.h"
#include "platform/base/text_format.h"
#include "platform/services/live_ops.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

using Parameters = LiveOps::Parameters;
using Kind = LiveOps::ProgressionKind;

/// By `AdKind`; native ads are not reported.
constexpr std::array<std::string_view, 4> kAdEventNames{"ad_op", "ad_is", "ad_rv", "ad_bn"};

// Every ad event has an action and a subject; a failure or a revenue adds its own fields.
Parameters AdParameters(const AdEvent& event) {
    Parameters parameters{{"action", ToText(event.Operation)}};
    // The subject is an ad unit for revenue and clicks and a placement otherwise. Revenue fills
    // "placement" from its own data below, so the two keys do not collide.
    parameters[event.Revenue || event.Operation == AdOperation::Click ? "unit_id" : "placement"] = event.Subject;
    if (const ErrorInfo* error = event.Error) {
        parameters["error_type"] = ToText(error->ErrorFromType);
        parameters["error_code"] = ToText(error->ErrorCode);
        parameters["error_str"] = error->ErrorStr;
    }
    if (const RevenuePaidInfo* info = event.Revenue) {
        parameters["placement"] = info->Placement;
        parameters["network_name"] = info->NetworkName;
        parameters["network_placement"] = info->NetworkPlacement;
        parameters["revenue"] = ToText(info->Revenue);
    }
    return parameters;
}

// A stage without a world is sent with the text of a default `TypedId`, since `WorldText` would
// give an empty text for no world at all.
void SendProgression(Kind kind, const StageInfo& stage, const std::optional<std::string>& value = {}) {
    LiveOps::Current().SendProgressionEvent(kind, WorldText(stage.World.value_or(TypedId())), StageText(stage.Stage),
                                            value);
}

/// How often the event was sent before, in this run and all earlier ones.
int AddCallCount(std::string_view eventName) {
    const std::string key = fmt::format("deh_bb_{}", eventName);
    // The count is read before it is raised: with 4 stored, the call returns 4 and leaves 5.
    // Flushing at once keeps the new count even if the game is closed right after.
    const int count = Prefs().GetInt(key);
    Prefs().SetInt(key, count + 1);
    Prefs().Flush();
    return count;
}

void SendResource(std::string_view name, const ResourceInfo& info) {
    LiveOps::Current().SendCustomEvent(name, {{"currency", ToText(info.Currency)},
                                              {"amount", ToText(info.Amount)},
                                              {"placement", ToText(info.Placement)},
                                              {"itemId", ToText(info.ItemId)}});
}

}  // namespace

void AdEventHandler_LiveOps::Send(const AdEvent& event) {
    LiveOps& service = LiveOps::Current();
    Parameters parameters = AdParameters(event);
    if (kind == AdKind::Rewarded) {
        // A rewarded video counts as an impression when it completes, not when it is shown, so one
        // that is broken off is not counted.
        if (event.Operation == AdOperation::Complete)
            service.RecordAdImpression(LiveOps::AdType::Reward, event.Subject);
        AnalyticsSender::TryAppendUserPropertiesTo(parameters);
    } else if (kind != AdKind::Banner && event.Operation == AdOperation::Show) {
        service.RecordAdImpression(LiveOps::AdType::Interstitial, event.Subject);
    }
    // `at` throws for a kind beyond the four names, so a native ad must not be given to this
    // handler.
    service.SendCustomEvent(kAdEventNames.at(static_cast<std::size_t>(kind)), parameters);
}

void StageEventHandler_LiveOps::StartStage(const StageInfo& stage) {
    SendProgression(Kind::Started, stage);
}

void StageEventHandler_LiveOps::CompleteStage(const StageInfo& stage, int score) {
    SendProgression(Kind::Completed, stage, ToText(score));
}

void StageEventHandler_LiveOps::FailStage(const StageInfo& stage) {
    SendProgression(Kind::Failed, stage);
}

// Needs one to four names. The first is the event's name, the last goes into "event_name", and all
// but the last fill the categories. For "shop", "skins", "buy" the event "shop" has main category
// "shop", first sub-category "skins" and event name "buy". A single name fills no category.
void DesignEventHandler_LiveOps::SendEvent(std::span<const std::string_view> names, std::optional<float> eventValue) {
    constexpr std::array kCategoryKeys{KEY_CATEGORY_MAIN, KEY_CATEGORY_SUB_1, KEY_CATEGORY_SUB_2};
    // Counted by the last name alone, so events that end in the same name share one count whatever
    // their categories.
    Parameters parameters{{std::string(KEY_CALL_COUNT), ToText(AddCallCount(names.back()))},
                          {std::string(KEY_EVENT_NAME), ToText(names.back())}};
    // `i + 1 < size` leaves the last name out without underflowing on a size of zero; a fifth name
    // would make `at` throw.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) parameters[std::string(kCategoryKeys.at(i))] = names[i];
    if (eventValue) parameters[std::string(KEY_EVENT_VALUE)] = ToText(*eventValue);
    LiveOps::Current().SendCustomEvent(names.front(), parameters);
}

void FunnelEventHandler_LiveOps::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                 std::string_view eventLog) {
    const std::string name = FunnelText(category, action, eventLog);
    Log::Info("[Tallowick.AnalyticsV2.Funnel.LiveOps.SendFunnelEvent] {}", name);
    LiveOps::Current().SendCustomEvent(name);
}

void CustomEventHandler_LiveOps::SendCustomEvent(std::string_view eventName, const CustomEventParams& parameters) {
    Parameters sent;
    // The user properties go in first, so a parameter of the event with the same name replaces the
    // property.
    AnalyticsSender::TryAppendUserPropertiesTo(sent);
    parameters.ForEach([&](const std::string& name, const auto& value) { sent[name] = ToText(value); });
    LiveOps::Current().SendCustomEvent(eventName, sent);
}

void PaymentEventHandler_LiveOps::Send(const PaymentInfo& payment) {
    // The cast comes before the division to keep the fraction: 499 becomes 4.99 and not 4.
    LiveOps::Current().RecordPurchase("Android", "USD", static_cast<float>(payment.Amount) / 100, payment.ItemId,
                                      payment.ItemType);
}

void ResourceEventHandler_LiveOps::Source(const ResourceInfo& earned) {
    SendResource("Source", earned);
}

void ResourceEventHandler_LiveOps::Sink(const ResourceInfo& spent) {
    SendResource("Sink", spent);
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
