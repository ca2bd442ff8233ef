/*
 * Writes analytics events to the log in a readable form, with small helpers shaping the text for
 * stages, resources and parameter lists. Ad events do more: a shown interstitial or rewarded video
 * is counted in the user's profile through AttributionHelper, and the resulting milestones are
 * looked up among the attribution tokens. A milestone that has a token is logged with it, so the
 * log shows what the attribution handler would track.
 */
#include "analytics/handlers/dummy_handlers.h"

#include "analytics/debug_logger.h"
#include "analytics/handlers/attribution_handlers.h"
#include "analytics/handlers/handler_texts.h"
#include "app/user.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

/// By `AdKind`; the operation follows.
constexpr std::string_view kAdLabels[] = {
    "<color=#88ff55>[AnalyticsV2.OpenAd.",
    "<color=#88ff55>[AnalyticsV2.Interstitial.",
    "<color=#88ff55>[AnalyticsV2.RewardedVideo.",
    "<color=#88ff55>[AnalyticsV2.Banner.",
    "<color=#88ff55>[AnalyticsV2.NativeAdEventHandler_Dummy.",
};

// The world and the state name appear only when the event has them. The ending is appended as it
// is, so it brings its own separator, as the score does.
void LogStage(std::string_view heading, const StageInfo& stage, std::string_view ending = {}) {
    std::string line = (stage.World ? WorldText(stage.World) + ",  " : "") + StageText(stage.Stage);
    if (stage.StateName) line += fmt::format(",  stateName: {}", *stage.StateName);
    Log::Info("{}\n  - {}{}", heading, line, ending);
}

void LogResource(std::string_view heading, const ResourceInfo& info) {
    Log::Info("{}\n  - currency: {},  amount: {},  placement: {},  itemId: {}", heading, info.Currency, info.Amount,
              info.Placement, info.ItemId);
}

// Each entry takes the name as {0} and the value as {1} and brings its own separator, so the text
// ends with one. An empty list gives an empty text.
std::string Listed(const auto& parameters, std::string_view format) {
    std::string text;
    for (const auto& parameter : parameters) text += FormatText(format, parameter.Name, parameter.Value);
    return text;
}

}  // namespace

void AdEventHandler_Dummy::Send(const AdEvent& event) {
    const bool isShow = event.Operation == AdOperation::Show;
    // Names the two counted formats because CountImpression would count any other kind as an
    // interstitial.
    const bool isCounted = isShow && (kind == AdKind::Interstitial || kind == AdKind::Rewarded);
    // This raises and saves the real profile counts, so one show handled both here and by the
    // attribution handler counts twice. It runs before the line is built, so the logged counts
    // include this show.
    const int ofFormat = isCounted ? AttributionHelper::CountImpression(kind) : 0;
    // A revenue's subject is the ad unit's id, so it is labelled as such here; rewarded and native
    // ads keep the common summary.
    const bool namesUnit = event.Revenue && kind != AdKind::Rewarded && kind != AdKind::NativeAd;
    std::string line = namesUnit ? fmt::format("adUnitId: {}", event.Subject) : AdSummary(event);
    if (isShow && kind != AdKind::Banner) {
        line += fmt::format(",  adImpCnt: {},  rvImpCnt: {}", User::AdImpressionCount(), User::RvImpressionCount());
    }
    // The label table is indexed by the kind's number, so a new AdKind needs its entry at the same
    // position.
    Log::Info("{}{}]</color> {}", kAdLabels[static_cast<int>(kind)], EnumName(event.Operation), line);
    if (!isCounted) return;
    for (const auto& [style, count] : AttributionHelper::ImpressionMilestones(kind, ofFormat))
        TrySendImpressionEvent(style, count);
}

void AdEventHandler_Dummy::TrySendImpressionEvent(
    AnalyticsCommon::AttributionEventSettings::ESpecificValueStyle valueStyle, int value) const {
    using Tokens = AnalyticsCommon::AttributionEventSettings;
    std::string token;
    if (!Tokens::Instance().TryGetSpecificEventToken(valueStyle, Tokens::ESpecificActionStyle::Allways, value, token) ||
        token.empty())
        return;
    DebugLogger::Log(fmt::format("{}EventHandler_Dummy", EnumName(kind)), "TrySendImpressionEvent",
                     "valueStyle: {0},  value: {1},  token: {2}", valueStyle, value, token);
}

void StageEventHandler_Dummy::StartStage(const StageInfo& stage) {
    LogStage("<color=#ff8855>[AnalyticsV2]</color> StartStage", stage);
}

void StageEventHandler_Dummy::CompleteStage(const StageInfo& stage, int score) {
    LogStage("<color=#ff8855>[AnalyticsV2]</color> CompleteStage", stage, fmt::format(",  score: {}", score));
}

void StageEventHandler_Dummy::FailStage(const StageInfo& stage) {
    LogStage("<color=#ff8855>[AnalyticsV2]</color> FailStage", stage);
}

// Joins the categories and the name with colons, such as a:b:name. A missing value adds nothing,
// while a value of 0 is still written.
void DesignEventHandler_Dummy::SendEvent(std::span<const std::string_view> names, std::optional<float> eventValue) {
    Log::Info("<color=#ff8855>[Analytics.DesignEventHandler_Dummy.SendEvent]</color> {}{}", fmt::join(names, ":"),
              eventValue ? ",  " + ToText(*eventValue) : "");
}

void FunnelEventHandler_Dummy::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                               std::string_view eventLog) {
    Log::Info("<color=ff8855>[Analytics]</color> SendFunnelEvent\n{}", FunnelText(category, action, eventLog));
}

// Lists the three groups directly, so empty texts appear here although ForEachFilled would skip
// them.
void CustomEventHandler_Dummy::SendCustomEvent(std::string_view eventName, const CustomEventParams& parameters) {
    DebugLogger::Log("CustomEventHandler_Dummy", "SendCustomEvent",
                     "eventName: {0}\n  - String Params | {1}\n  - Long Params | {2}\n  - Double Params | {3}\n",
                     eventName, Listed(parameters.Strings, "{0}:  {1},  "), Listed(parameters.Longs, "{0}:  {1}, "),
                     Listed(parameters.Doubles, "{0}:  {1},  "));
}

// The amount is logged in minor units, so 4.99 reads as 499.
void PaymentEventHandler_Dummy::Send(const PaymentInfo& payment) {
    Log::Info(
        "<color=#88ff55>[AnalyticsV2.Payment.Send]</color> productName: {},  currency: {},  amount: {},  itemType: {}, "
        " cartType: {}",
        payment.ProductName, payment.Currency, payment.Amount, payment.ItemType, payment.CartType);
}

// The product id is not logged.
void PaymentEventHandler_Dummy::SendSubscription(std::string_view currency, float price, std::string_view) {
    Log::Info("<color=#88ff55>[AnalyticsV2.Payment.SendSubscription]</color> currency: {},  price: {}", currency,
              price);
}

void ResourceEventHandler_Dummy::Source(const ResourceInfo& earned) {
    LogResource("<color=ff8855>[Analytics]</color> Source", earned);
}

void ResourceEventHandler_Dummy::Sink(const ResourceInfo& spent) {
    LogResource("<color=ff8855>[Analytics]</color> Sink", spent);
}

void MobileNotificationEventHandler_Dummy::Send(std::string_view action, std::string_view placement) {
    DebugLogger::Log("MobileNotificationEventHandler_Dummy", "Send", "Action: {0},  Placement: {1}", action, placement);
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
