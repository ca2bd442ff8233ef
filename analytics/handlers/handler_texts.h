#pragma once

#include "analytics/analytics_settings.h"

/// The names and log lines that several services' handlers share.
namespace Tallowick::Core::AnalyticsV2::Handlers {

/// From the settings asset; the defaults when it is missing.
const _StageSettings& StageNaming();
/// "world_2". Empty for a stage without a world.
std::string WorldText(const std::optional<TypedId>& world);
std::string StageText(const TypedId& stage);
/// "Tutorial:intro:Open"
std::string FunnelText(EFunnelCategory category, EFunnelAction action, std::string_view eventLog);

/// The placement or the ad unit, and where a failure came from.
std::string AdSummary(const AdEvent& event);
/// The same with all that is known of a failure or a revenue.
std::string AdDetails(const AdEvent& event);
/// Writes `text` under the name of the handler of that format and service; in every build for native ads.
void LogAd(AdKind kind, std::string_view service, const AdEvent& event, std::string_view text);
void LogPayment(std::string_view className, const PaymentInfo& payment);

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
