#include "analytics/server/tw_analytic_helper.h"

#include "analytics/device/device_info_manager.h"
#include "analytics/device/device_installation_info.h"
#include "analytics/record_files.h"
#include "analytics/server/logger.h"
#include "analytics/server/model.h"
#include "analytics/session/session_time_tracker.h"
#include "app/user.h"

namespace Tallowick::Core::AnalyticsV2::Handlers {
namespace {

using Analytics::DeviceInfo::DeviceInfoManager;
using Analytics::DeviceInfo::DeviceInstallationInfo;
using Analytics::Server::Logger;
using Analytics::Session::SessionTimeTracker;
using Table = Logger::ETableType;
namespace Model = Analytics::Server::Model;

/// The A/B test that the user is in, as the rows tell it.
struct AbTest {
    std::string _abStatus = "off";
    std::string _abConfig;
};

std::string Day(DateTime time) {
    return FormatDate(time, Analytics::kDayFormat);
}

/// Drops the fraction. What no int can hold becomes the smallest one.
int Whole(double number) {
    return std::abs(number) < 0x1p31 ? static_cast<int>(number) : std::numeric_limits<int>::min();
}

/// A row of that kind with the common fields filled in.
template <class T>
T CollectBasicInfo() {
    const AbTest& test = Engine::Local<AbTest>();
    T row;
    row.date = Day(Time::UtcNow());
    row.install_date = Day(DeviceInstallationInfo::InstallationDate());
    row.country = DeviceInfoManager::CountryCode();
    row.cohort = DeviceInstallationInfo::GetDaysSinceInstallation();
    row.cohort_play = DeviceInstallationInfo::GetActiveDaysCount();
    row.user_id = User::EVENT_ANALYTICS_UID();
    row.os = "android";
    row.session_count = SessionTimeTracker::GetSessionCount();
    row.version = DeviceInfoManager::BuildVersion();
    row.playtime_user = Whole(SessionTimeTracker::GetUserTotalPlayTimeSeconds());
    row.playtime_device = Whole(SessionTimeTracker::GetTotalPlayTimeSeconds());
    row.lv_current = User::CurStage();
    row.lv_max = User::Stage();
    row.stage_current = User::CurStage();
    row.stage_max = User::Stage();
    row.ab_status = test._abStatus;
    row.ab_config = test._abConfig;
    row.dynamic_tier = 0;
    row.bundle_id = CurrentDevice().AppId;
    row.campaign = DeviceInstallationInfo::UserAcquisitionCampaign();
    row.traffic_source = DeviceInstallationInfo::UserAcquisitionChannel();
    row.device_id = DeviceInfoManager::DeviceId();
    row.api_v = Logger::API_VERSION;
    row.attribution_id = DeviceInfoManager::AttributionId();
    return row;
}

/// The event's name, every field of the row that has a value, and the parameters; all but the reals as texts.
Logger::BigQueryRow CustomEventRow(std::string_view eventName, const CustomEventParams& parameters) {
    auto row = CollectBasicInfo<Model::GmData>();
    row.paying_user = User::PurchaseCount() > 0 ? 1 : 0;
    row.purchase_count = User::PurchaseCount();
    row.total_rv_views = User::RvImpressionCount();
    row.rv_ad_rev = User::LastRvRev();
    row.total_iap_rev = User::TotalIapRev();
    row.total_iaa_rev = User::TotalIaaRev();

    Logger::BigQueryRow members{{"event_name", std::string(eventName)}};
    const Json fields = ToJson(row);
    for (const auto& [key, value] : fields.AsObject()) {
        std::string text = value.IsString() ? value.AsString() : ToText(value.AsNumber());
        if (!text.empty() && text != "null") members[key] = std::move(text);
    }
    const auto onAppend = [&](const auto& parameter) { members[parameter.Name] = parameter.Value; };
    TwAnalyticHelper::TryAppend<CustomEventStringParam>(
        parameters.Strings, [](const std::string& value) { return !value.empty(); }, onAppend);
    TwAnalyticHelper::TryAppend<CustomEventLongParam>(parameters.Longs, {}, onAppend);
    TwAnalyticHelper::TryAppend<CustomEventDoubleParam>(parameters.Doubles, {}, onAppend);
    return members;
}

}  // namespace

void TwAnalyticHelper::SetAbStatus(std::string_view abTestKey, std::string_view abTestValue) {
    Engine::Local<AbTest>() = {"on", fmt::format("{}_{}", abTestKey, abTestValue)};
}

void TwAnalyticHelper::Log(AdFormat adFormat, std::string_view placement, std::string_view adUnitId,
                           std::string_view network, std::string_view adPlacement, std::string_view waterfall,
                           double revenue) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    auto row = CollectBasicInfo<Model::IaaData>();
    row.ad_format = EnumName(adFormat);
    row.placement = placement;
    row.ad_unit_id = adUnitId;
    row.idfa = DeviceInfoManager::GoogleAdId();
    row.network = network;
    row.ad_placement = adPlacement;
    row.waterfall = waterfall;
    row.revenue = static_cast<float>(revenue);
    Logger::Current().StackedLog(Table::_iaa, ToJson(row).Dump());
}

void TwAnalyticHelper::Log(ItemCategory category, std::string_view productId, float price) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    auto row = CollectBasicInfo<Model::IapData>();
    row.count = User::PurchaseCount();
    row.category = EnumName(category);
    row.pid = productId;
    row.price = price;
    Logger::Current().Log(Table::_iap, ToJson(row).Dump());
}

void TwAnalyticHelper::Log(std::string_view eventName, const CustomEventParams& parameters, bool immediately) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    Logger::Current().LogBigQuery(CustomEventRow(eventName, parameters), immediately);
}

void TwAnalyticHelper::Log(int playtime, float minFps, float maxFps, float avgFps) {
    if (!DeviceInfoManager::IsVaildBuildVersion()) return;
    const Device& device = CurrentDevice();
    const Model::PfData row{.date = Day(Time::UtcNow()),
                            .bundle_id = device.AppId,
                            .os = "android",
                            .version = device.AppVersion,
                            .country = DeviceInfoManager::CountryCode(),
                            .min_fps = Whole(minFps),
                            .avg_fps = Whole(avgFps),
                            .max_fps = Whole(maxFps),
                            .screen_width = device.ScreenSize.x,
                            .screen_height = device.ScreenSize.y,
                            .device_model = device.Model,
                            .os_version = device.OperatingSystem,
                            .playtime = playtime,
                            .lv_current = User::CurStage(),
                            .api_v = Logger::API_VERSION};
    Logger::Current().Log(Table::_pf, ToJson(row).Dump());
}

}  // namespace Tallowick::Core::AnalyticsV2::Handlers
