#include "analytics/server/tw_analytic_helper.h"

#include "analytics/debug_logger.h"
#include "analytics/device/device_info_manager.h"
#include "analytics/device/device_installation_info.h"
#include "analytics/record_files.h"
#include "analytics/server/logger.h"
#include "analytics/session/session_time_tracker.h"
#include "app/user.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

using Analytics::DeviceInfo::DeviceInfoManager;
using Analytics::DeviceInfo::DeviceInstallationInfo;
using Analytics::Server::Logger;
using Analytics::Session::SessionTimeTracker;
using Table = Logger::ETableType;

struct AbTest {
    std::string Status = "off";
    std::string Config;
};

std::string Day(DateTime time) {
    return FormatDate(time, Analytics::kDayFormat);
}

/// Drops the fraction. What no int can hold becomes the smallest one.
int Whole(double number) {
    return std::abs(number) < 0x1p31 ? static_cast<int>(number) : std::numeric_limits<int>::min();
}

/// What all rows but the performance row begin with, and then the row's `own` fields.
Json::Object CollectBasicInfo(const Json::Object& own) {
    const AbTest& test = Engine::Local<AbTest>();
    Json::Object row{{"date", Day(Time::UtcNow())},
                     {"install_date", Day(DeviceInstallationInfo::InstallationDate())},
                     {"country", DeviceInfoManager::CountryCode()},
                     {"cohort", DeviceInstallationInfo::GetDaysSinceInstallation()},
                     {"cohort_play", DeviceInstallationInfo::GetActiveDaysCount()},
                     {"user_id", User::EVENT_ANALYTICS_UID()},
                     {"os", "android"},
                     {"session_count", SessionTimeTracker::GetSessionCount()},
                     {"version", DeviceInfoManager::BuildVersion()},
                     {"playtime_user", Whole(SessionTimeTracker::GetUserTotalPlayTimeSeconds())},
                     {"playtime_device", Whole(SessionTimeTracker::GetTotalPlayTimeSeconds())},
                     {"lv_current", User::CurStage()},
                     {"lv_max", User::Stage()},
                     {"stage_current", User::CurStage()},
                     {"stage_max", User::Stage()},
                     {"ab_status", test.Status},
                     {"ab_config", test.Config},
                     {"dynamic_tier", 0},
                     {"bundle_id", CurrentDevice().AppId},
                     {"campaign", DeviceInstallationInfo::UserAcquisitionCampaign()},
                     {"traffic_source", DeviceInstallationInfo::UserAcquisitionChannel()},
                     {"device_id", DeviceInfoManager::DeviceId()},
                     {"api_v", Logger::API_VERSION},
                     {"attribution_id", DeviceInfoManager::AttributionId()}};
    for (const auto& [key, value] : own) row[key] = value;
    return row;
}

/// The JSON of a value in a custom event's row, where everything but a real parameter is a text.
std::string Encoded(const auto& value) {
    return Json(ToText(value)).Dump();
}

std::string Encoded(double value) {
    if (!std::isfinite(value)) return Encoded(ToText(value));
    std::string number = ToText(value);
    std::ranges::replace(number, 'E', 'e');
    return number;
}

std::string CustomEventRow(std::string_view eventName, const CustomEventParams& parameters) {
    const Json::Object common = CollectBasicInfo({{"paying_user", User::PurchaseCount() > 0 ? 1 : 0},
                                                  {"purchase_count", User::PurchaseCount()},
                                                  {"total_rv_views", User::RvImpressionCount()},
                                                  {"rv_ad_rev", User::LastRvRev()},
                                                  {"total_iap_rev", User::TotalIapRev()},
                                                  {"total_iaa_rev", User::TotalIaaRev()}});
    OrderedMap<std::string, std::string> members{{"event_name", Encoded(eventName)}};
    for (const auto& [key, value] : common) {
        const std::string text = value.IsString() ? value.AsString() : ToText(value.AsNumber());
        if (!text.empty() && text != "null") members[key] = Encoded(text);
    }
    parameters.ForEachFilled([&](const std::string& name, const auto& value) {
        members[name] = Encoded(value);
        DebugLogger::Log("TwAnalyticHelper", "TryAppend", "name: {0},  value: {1}", name, value);
    });

    std::string row;
    for (const auto& [key, value] : members)
        row += fmt::format("{}{}:{}", row.empty() ? '{' : ',', Encoded(key), value);
    return row + '}';
}

}  // namespace

void TwAnalyticHelper::SetAbStatus(std::string_view abTestKey, std::string_view abTestValue) {
    Engine::Local<AbTest>() = {"on", fmt::format("{}_{}", abTestKey, abTestValue)};
}

void TwAnalyticHelper::Log(AdFormat adFormat, std::string_view placement, std::string_view adUnitId,
                           std::string_view network, std::string_view adPlacement, std::string_view waterfall,
                           double revenue) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    const Json row = CollectBasicInfo({{"ad_format", EnumName(adFormat)},
                                       {"placement", placement},
                                       {"ad_unit_id", adUnitId},
                                       {"idfa", DeviceInfoManager::GoogleAdId()},
                                       {"idfv", ""},
                                       {"network", network},
                                       {"ad_placement", adPlacement},
                                       {"waterfall", waterfall},
                                       {"revenue", static_cast<float>(revenue)}});
    Logger::Current().StackedLog(Table::_iaa, row.Dump());
}

void TwAnalyticHelper::Log(ItemCategory category, std::string_view productId, float price) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    const Json row = CollectBasicInfo(
        {{"category", EnumName(category)}, {"pid", productId}, {"price", price}, {"count", User::PurchaseCount()}});
    Logger::Current().Log(Table::_iap, row.Dump());
}

void TwAnalyticHelper::Log(std::string_view eventName, const CustomEventParams& parameters, bool immediately) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    std::string row = CustomEventRow(eventName, parameters);
    if (immediately) return Logger::Current().Log(Table::_ga, row);
    Logger::Current().StackedLog(Table::_ga, std::move(row));
}

void TwAnalyticHelper::Log(int playtime, float minFps, float maxFps, float avgFps) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    const Device& device = CurrentDevice();
    const Json row = Json::Object{{"date", Day(Time::UtcNow())},
                                  {"bundle_id", device.AppId},
                                  {"os", "android"},
                                  {"version", device.AppVersion},
                                  {"country", DeviceInfoManager::CountryCode()},
                                  {"min_fps", Whole(minFps)},
                                  {"avg_fps", Whole(avgFps)},
                                  {"max_fps", Whole(maxFps)},
                                  {"screen_width", device.ScreenSize.x},
                                  {"screen_height", device.ScreenSize.y},
                                  {"device_model", device.Model},
                                  {"os_version", device.OperatingSystem},
                                  {"playtime", playtime},
                                  {"lv_current", User::CurStage()},
                                  {"api_v", Logger::API_VERSION}};
    Logger::Current().Log(Table::_pf, row.Dump());
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
