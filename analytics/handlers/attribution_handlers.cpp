/*
 * Turns game events into tracked events of the attribution service, mostly by looking up a token
 * for a number that was reached. Stage and impression events are sent only when the settings hold
 * a token for that number; purchases use the product's own token, and ad revenue goes as a record
 * without one. Everything leaves through AttributionService::Current().Track. Impression counts
 * live in the user's profile and must be raised before milestones are read from them.
 */
#include "analytics/handlers/attribution_handlers.h"

#include "analytics/analytics_sender.h"
#include "analytics/attribution/attribution_event_settings.h"
#include "analytics/debug_logger.h"
#include "analytics/handlers/handler_texts.h"
#include "app/user.h"
#include "platform/services/attribution_service.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

using Tokens = AnalyticsCommon::AttributionEventSettings;
using ValueStyle = Tokens::ESpecificValueStyle;
using ActionStyle = Tokens::ESpecificActionStyle;
using AttributionHelper::trackEvent;

// Looks up a token by the stage's number alone; the world serves only as a filter. A stage or
// world passes when it has no type or its type equals the configured key, and any other type sends
// nothing. An absent world passes too.
void SendStageMilestone(std::string_view operation, ActionStyle action, const StageInfo& stage) {
    const auto counts = [](const TypedId& id, std::string_view key) { return id.Type.value_or(key) == key; };
    if (stage.World && !counts(*stage.World, StageNaming().AttributionKey_World())) return;
    if (!counts(stage.Stage, StageNaming().AttributionKey_Stage())) return;
    std::string token;
    // A blank token counts the same as none.
    if (!Tokens::Instance().TryGetSpecificEventToken(ValueStyle::Level, action, stage.Stage.Id, token) || token.empty())
        return;
    DebugLogger::Log("StageEventHandler_Attribution", operation, "valueStyle: Level,  stageId: {0}", stage.Stage.Id);
    trackEvent(token);
}

}  // namespace

void AttributionHelper::trackEvent(std::string eventToken, std::optional<float> revenue, std::string currency) {
    AttributionService::TrackedEvent event{std::move(eventToken), revenue, std::move(currency)};
    // Without an analytics id the event still goes, just without the user_id parameter.
    if (const std::string id = User::EVENT_ANALYTICS_UID(); !id.empty()) _AddCallbackParam(event, "user_id", id);
    _TrackEvent(event);
}

void AttributionHelper::_AddCallbackParam(AttributionService::TrackedEvent& event, const std::string& key,
                                          const std::string& value) {
    event.CallbackParameters[key] = value;
}

void AttributionHelper::_TrackEvent(const AttributionService::TrackedEvent& event) {
    AttributionService::Current().Track(event);
}

void AttributionHelper::SendAttributionAdRevenue(const RevenuePaidInfo& info) {
    AttributionService::Current().Track(AttributionService::AdRevenue{
        AnalyticsSender::ADS_SDK_NAME, info.Revenue, "USD", info.NetworkName, info.AdUnitId, info.Placement});
}

// Any kind but Rewarded is counted as an interstitial, so callers must keep other formats out.
// With 4 rewarded and 9 total impressions before the call, it stores 5 and 10 and returns 5.
int AttributionHelper::CountImpression(AdKind kind) {
    const bool isRewarded = kind == AdKind::Rewarded;
    const int ofFormat = (isRewarded ? User::RvImpressionCount() : User::IsImpressionCount()) + 1;
    (isRewarded ? User::SetRvImpressionCount : User::SetIsImpressionCount)(ofFormat);
    User::SetAdImpressionCount(User::AdImpressionCount() + 1);
    User::Save();
    return ofFormat;
}

// Reads the total from the profile, so CountImpression must have run for the same impression
// first. After 5 rewarded videos out of 10 impressions, the pairs are the total with 10 and the
// rewarded video with 5.
std::array<std::pair<ValueStyle, int>, 2> AttributionHelper::ImpressionMilestones(AdKind kind, int ofFormat) {
    const ValueStyle style =
        kind == AdKind::Rewarded ? ValueStyle::AdImpression_RewardedVideo : ValueStyle::AdImpression_Interstitial;
    return {{{ValueStyle::AdImpression_All, User::AdImpressionCount()}, {style, ofFormat}}};
}

void AdEventHandler_Attribution::Send(const AdEvent& event) {
    // Banners are never counted; for them only revenue is passed on.
    const bool isCounted = event.Operation == AdOperation::Show && kind != AdKind::Banner;
    if (isCounted || event.Revenue || (event.Operation == AdOperation::Start && kind == AdKind::Interstitial)) {
        LogAd(kind, "Attribution", event, AdDetails(event));
    }
    if (event.Revenue) AttributionHelper::SendAttributionAdRevenue(*event.Revenue);
    if (!isCounted) return;
    const int ofFormat = AttributionHelper::CountImpression(kind);
    for (const auto& [style, count] : AttributionHelper::ImpressionMilestones(kind, ofFormat))
        TrySendImpressionEvent(event, style, count);
}

void AdEventHandler_Attribution::TrySendImpressionEvent(const AdEvent& event, ValueStyle valueStyle, int value) const {
    std::string token;
    if (!Tokens::Instance().TryGetSpecificEventToken(valueStyle, ActionStyle::Allways, value, token) || token.empty())
        return;
    LogAd(kind, "Attribution", event, FormatText("valueStyle: {0},  value: {1}", valueStyle, value));
    trackEvent(token);
}

void StageEventHandler_Attribution::StartStage(const StageInfo& stage) {
    SendStageMilestone("StartStage", ActionStyle::Start, stage);
}

void StageEventHandler_Attribution::CompleteStage(const StageInfo& stage, int) {
    SendStageMilestone("CompleteStage", ActionStyle::End, stage);
}

void PaymentEventHandler_Attribution::Send(const PaymentInfo& payment) {
    constexpr std::string_view kName = "PaymentEventHandler_Attribution";
    const float price = static_cast<float>(payment.Amount) / 100;
    // Only amounts ending in 33, 66 or 99 cents are tracked: 499 goes on as 4.99, while 500 leaves
    // a remainder of 0, is logged as an error and sends no event.
    if (const int cents = payment.Amount % 100; cents != 33 && cents != 66 && cents != 99) {
        return Log::Error("[{}] found invalid price. {},  itemType: {},  itemId: {}", kName, ToText(price),
                          payment.ItemType, payment.ItemId);
    }
    LogPayment(kName, payment);
    // Without a common token the product's event is the sole one and carries the price; with one,
    // a 4.99 purchase sends the product at 0 and the common event at 4.99.
    if (!Tokens::Instance().HasIapCommonEventToken()) {
        DebugLogger::Log(kName, "Send", "USE specific event token. {0}", payment.ProductName);
        return trackEvent(payment.ProductName, price, payment.Currency);
    }
    // The revenue must be counted once, so the product's own event goes without it.
    const std::string& commonToken = Tokens::Instance().IapCommonEventToken();
    DebugLogger::Log(kName, "Send", "USE common event token. {0}", commonToken);
    trackEvent(payment.ProductName, 0.0f, payment.Currency);
    trackEvent(commonToken, price, payment.Currency);
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
