/*
 * Carries out analytics' part of the start-up in separate steps. The two routines ask a service,
 * then wait until its callback has set a flag in Progress or a deadline has passed, so a silent
 * service delays the start but does not block it. The flags tell that an answer came, not that it
 * was good. InitAnalytics has to run before StartEventAnalytics, which lets the purchases be
 * reported to the subscription made there.
 */
#include "analytics/startup_steps.h"

#include "analytics/analytics_sender.h"
#include "analytics/attribution/attribution_version_helper.h"
#include "analytics/device/device_info_manager.h"
#include "analytics/device/device_installation_info.h"
#include "analytics/live_ops_ab_test_helper.h"
#include "analytics/performance/fps_monitor.h"
#include "analytics/performance/performance_trace.h"
#include "analytics/server/logger.h"
#include "analytics/session/session_time_tracker.h"
#include "app/app_state.h"
#include "app/build_setting.h"
#include "app/purchases/payments.h"
#include "app/social.h"
#include "platform/base/text_format.h"
#include "platform/services/event_analytics.h"

namespace Tallowick::Core {
namespace {

using ABTestHelper::LiveOpsABTestHelper;
using Analytics::DeviceInfo::DeviceInfoManager;
using Analytics::DeviceInfo::DeviceInstallationInfo;
using Analytics::Session::SessionTimeTracker;
using AnalyticsV2::AnalyticsSender;

constexpr double kRemoteConfigSeconds = 5;
constexpr double kDependencyCheckSeconds = 17;

/// What the services' answers write to. They may come after the routine that asked has given up.
struct Progress : Referable {
    bool HasRemoteConfig = false;
    bool HasDependencyStatus = false;
};

// One per engine, and distinct from App::State. Subscriptions are made in its name, which is how
// AppendCampaign drops its own.
Progress& State() {
    return Engine::Local<Progress>();
}

// The session getters throw until the tracker exists, so in development builds this must run after
// SessionTimeTracker::Initialize.
void LogRecords() {
    if (!BuildTools::BuildSetting::IS_DEV()) return;
    Log::Info("[Tallowick.App.Start] Installed: {},  country: {},  channel: {},  days since: {},  active days: {}",
              ToText(DeviceInstallationInfo::InstallationDate()), DeviceInfoManager::CountryCode(),
              DeviceInstallationInfo::UserAcquisitionChannel(), DeviceInstallationInfo::GetDaysSinceInstallation(),
              DeviceInstallationInfo::GetActiveDaysCount());
    Log::Info("[Tallowick.App.Start] Sessions: {},  play time: {},  today: {},  user: {}",
              SessionTimeTracker::GetSessionCount(), SessionTimeTracker::GetTotalPlayTimeSeconds(),
              SessionTimeTracker::GetTodayPlayTimeSeconds(), SessionTimeTracker::GetUserTotalPlayTimeSeconds());
}

/// A campaign is named like "summer (123)", with its id in the last brackets.
void AppendCampaign() {
    // Whether the change event or StartEventAnalytics makes the call, the first one ends the
    // listening, even if it returns early below.
    AttributionVersionHelper::UnregisterOnChangedAttribution(State());
    const std::string& name = DeviceInstallationInfo::UserAcquisitionCampaign();
    if (name.empty()) return Log::Info("[Tallowick.App.AppendCampaign] STOP | name is null or empty");
    EventAnalytics::Current().SetUserProperty("campaign_name", name);

    // For "summer (123)" begin is 7 and end is 11, so the id is the 3 characters from place 8.
    const std::size_t begin = name.rfind('('), end = name.rfind(')');
    // A missing opening bracket gives npos, the largest value, so the second test catches it too
    // and begin + 1 cannot wrap around below.
    if (end == std::string::npos || end < begin)
        return Log::Info("[Tallowick.App.AppendCampaign] STOP | not found id.");
    if (end == begin + 1)
        return Log::Info("[Tallowick.App.AppendCampaign] id is null or empty. begin: {},  end: {}", begin, end);
    EventAnalytics::Current().SetUserProperty("campaign_id", name.substr(begin + 1, end - begin - 1));
}

void TakeRemoteConfig(bool isChanged) {
    // Set for unchanged values too, because the routine waits for the answer, not for a change.
    // Listeners are told of a change even if the routine has timed out by then.
    State().HasRemoteConfig = true;
    Log::Info("[Tallowick.App.Start] Proc RemoteConfig. isChanged: {}", ToText(isChanged));
    if (isChanged) App::OnChangedRemoteConfig().Raise();
}

void TakeDependencyStatus(int status) {
    State().HasDependencyStatus = true;
    if (status != EventAnalytics::kAvailable)
        return Log::Error("[Tallowick.App.Start] Proc EventAnalytics. Fail. status: {}", status);
    App::State().isInitedEventAnalytics = true;
}

void ReportRevenue(const PaymentManager::Revenue& revenue) {
    AnalyticsSender::PaymentEvent().SendAfterVerification({revenue.ProductName, revenue.Currency, revenue.Cents,
                                                           revenue.ItemType, revenue.ItemId, revenue.CartType,
                                                           revenue.Category, revenue.Receipt});
}

}  // namespace

void AnalyticsSteps::StartTracking() {
    SessionTimeTracker::Initialize();
    DeviceInstallationInfo::RecordAccessDate();
    // Comes last because its callback, LogRecords, reads the session opened above and the count of
    // active days.
    DeviceInfoManager::Initialize(LogRecords);
}

void AnalyticsSteps::InitAnalytics() {
    Log::Info("[Tallowick.App.Start] Proc Analytics v2. Begin");
    // Precedes the subscriptions, whose handlers send through the facade.
    AnalyticsSender::Init();
    PaymentManager::RevenueEarned().Subscribe(State(), ReportRevenue);
    InappReview::Prompted().Subscribe(State(), [] { AnalyticsSender::CustomEvent().Send("prompt_ratings"); });
    Analytics::Server::Logger::Current().SendPending();
    Log::Info("[Tallowick.App.Start] Proc Analytics v2. End");
}

Routine AnalyticsSteps::UpdateRemoteConfig() {
    const std::string trace = "TW_RemoteConfig_b";
    PerformanceTrace::StartTrace(trace);
    LiveOpsABTestHelper::Init();
    // One deadline covers both waits: if Init takes 3 s, 2 s are left for the values. If it uses
    // up all 5, no values are asked for and the second wait ends at once.
    const double deadline = Time::Now() + kRemoteConfigSeconds;
    co_await Until([&] { return LiveOpsABTestHelper::IsInited() || Time::Now() > deadline; });
    if (LiveOpsABTestHelper::IsInited()) LiveOpsABTestHelper::UpdateRemoveConfig(TakeRemoteConfig);
    co_await Until([&] { return State().HasRemoteConfig || Time::Now() > deadline; });
    Log::Info("[Tallowick.App.Start] Proc RemoteConfig. {}", State().HasRemoteConfig ? "End" : "Timeout");
    PerformanceTrace::StopTrace(trace);
}

Routine AnalyticsSteps::StartEventAnalytics() {
    EventAnalytics::Current().CheckDependencies(TakeDependencyStatus);
    const double deadline = Time::Now() + kDependencyCheckSeconds;
    co_await Until([&] { return State().HasDependencyStatus || Time::Now() > deadline; });
    // Event analytics takes events from here on, if at all: the purchases that the store delivered while the services
    // came up are told now, so that every service hears of each.
    PaymentManager::StartReporting();
    if (!State().HasDependencyStatus) {
        Log::Info("[Tallowick.App.Start] Proc EventAnalytics. Timeout");
        co_return;
    }
    if (App::IsInitedEventAnalytics()) {
        EventAnalytics::Current().SetUserProperty("version", App::AppFootTail());
        // Registered before the check, so that a change arriving in between is not missed. If the
        // attribution has already changed, the direct call drops the registration again.
        AttributionVersionHelper::RegisterOnChangedAttribution(State(), AppendCampaign);
        if (AttributionVersionHelper::IsChangedAttribution()) AppendCampaign();
    }
    co_await NextFrame();
}

void AnalyticsSteps::ReportVersion(std::string_view eventName) {
    AnalyticsSender::CustomEvent().Send(eventName, {{"version", App::AppFootTail()}});
}

void AnalyticsSteps::AppendCrashLog(const LogEntry& entry) {
    // Relies on the order of LogType, in which exceptions must not rank below Error.
    if (entry.Type >= LogType::Error) EventAnalytics::Current().AppendCrashLog(entry.Message + entry.Stack);
}

void AnalyticsSteps::SetPaused(bool paused) {
    TwPerformance::PerformanceManager& frames = TwPerformance::PerformanceManager::Instance();
    if (paused) {
        SessionTimeTracker::Pause();
        frames.Pause();
    } else {
        SessionTimeTracker::Resume();
        frames.Resume();
    }
}

}  // namespace Tallowick::Core
