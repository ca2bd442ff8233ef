/*
 * Formats stages, funnel steps, ads and payments as text, and writes the ad and payment lines to
 * the log. The stage names take their prefixes from `StageNaming`, which reads the current
 * settings at each call. `AdDetails` covers failures and revenue itself and leaves the rest to
 * `AdSummary`; the handlers pass either text to `LogAd`.
 */
#include "analytics/handlers/handler_texts.h"

#include "analytics/analytics_sender.h"
#include "analytics/debug_logger.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {

// The result is a reference, so both branches must yield an object that outlives the call; a
// temporary in either would leave the caller with a dangling reference.
const _StageSettings& StageNaming() {
    const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
    return settings ? settings->StageSettings() : Engine::Local<_StageSettings>();
}

std::string WorldText(const std::optional<TypedId>& world) {
    return world ? fmt::format("{}_{}", world->Type.value_or(StageNaming().Prefix_World()), world->Id) : "";
}

// The stage's own type wins over the prefix: type "boss" with id 3 gives "boss_3".
std::string StageText(const TypedId& stage) {
    return fmt::format("{}_{}", stage.Type.value_or(StageNaming().Prefix_Stage()), stage.Id);
}

// The action is the last part of the text although it is the second argument.
std::string FunnelText(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) {
    return FormatText("{0}:{1}:{2}", category, eventLog, action);
}

std::string AdSummary(const AdEvent& event) {
    if (event.Error) {
        return FormatText("placement: {0},  errorFrom: {1},  errorCode: {2}", event.Subject, event.Error->ErrorFromType,
                          event.Error->ErrorCode);
    }
    // Only a click is labelled as an ad unit; any other event without an error, revenue included,
    // is labelled as a placement.
    return fmt::format("{}: {}", event.Operation == AdOperation::Click ? "adUnitId" : "placement", event.Subject);
}

// The error is checked first, so an event that carried both an error and a revenue would show the
// error alone.
std::string AdDetails(const AdEvent& event) {
    if (const ErrorInfo* error = event.Error) {
        return FormatText("placement: {0},  {1}:{2}:{3}", event.Subject, error->ErrorCode, error->ErrorFromType,
                          error->ErrorStr);
    }
    if (const RevenuePaidInfo* info = event.Revenue) {
        return FormatText("adUnitId: {0},  revenue: {1},  networkName: {2},  adUnitId: {3},  placement: {4}",
                          event.Subject, info->Revenue, info->NetworkName, info->AdUnitId, info->Placement);
    }
    return AdSummary(event);
}

void LogAd(AdKind kind, std::string_view service, const AdEvent& event, std::string_view text) {
    // The kind and the service make up the handler's name as the headers spell it, such as
    // "RewardedEventHandler_GameMetrics".
    const std::string className = fmt::format("{}EventHandler_{}", EnumName(kind), service);
    if (kind == AdKind::NativeAd)
        return Log::Info("[AnalyticsV2.{}.{}] {}", className, EnumName(event.Operation), text);
    // The text is passed as an argument and not as the format, so braces in a placement or an
    // error message are not read as placeholders.
    DebugLogger::Log(className, EnumName(event.Operation), "{0}", text);
}

void LogPayment(std::string_view className, const PaymentInfo& payment) {
    DebugLogger::Log(className, "Send",
                     "productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4},  cartType: {5}",
                     payment.ProductName, payment.Currency, payment.Amount, payment.ItemType, payment.ItemId,
                     payment.CartType);
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
