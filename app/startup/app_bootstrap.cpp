/*
 * Brings the app's services up in a fixed order, in a routine spread over frames, and handles
 * pause, quit and teardown afterwards. `OnCreate` registers the one live instance in
 * `App::State()` and asks for consent, and `Co_Start` waits for that answer before it touches
 * analytics, social, tables, purchases or ads. The routine ends by setting `_isInitialized`, and
 * `OnPause` holds back its return-to-app work until the app counts as initialized. `Finish` then
 * checks the version and starts the measurements.
 */
#include "app/startup/app_bootstrap.h"

#include "ads/ad_manager.h"
#include "ads/consent_helper.h"
#include "analytics/analytics_sender.h"
#include "analytics/attribution/attribution_version_helper.h"
#include "analytics/performance/fps_monitor.h"
#include "analytics/session/session_time_tracker.h"
#include "analytics/startup_steps.h"
#include "app/app_state.h"
#include "app/build_setting.h"
#include "app/data_base.h"
#include "app/notifications.h"
#include "app/purchases/payments.h"
#include "app/statics_loader.h"
#include "app/user.h"
#include "devtools/chat_logger.h"
#include "foundation/asset_helpers.h"
#include "platform/base/environment.h"
#include "platform/base/http.h"
#include "platform/services/phone_services.h"

namespace Tallowick::Core {
namespace {

const RegisterComponent<AppBootstrap> kAppBootstrap;

using Analytics::Session::SessionTimeTracker;
using BuildTools::BuildSetting;
using TwPerformance::PerformanceManager;

constexpr int kFrameRate = 60;
constexpr int kFramesToSettle = 5;
constexpr float kPlayTimeToReport = 600;
/// A longer pause counts as coming back to the app.
constexpr std::chrono::seconds kShortPause{5};
/// A longer one may be greeted with an interstitial.
constexpr std::chrono::seconds kLongPause{90};

/// Only x.y.0 is ever published.
bool IsReleaseVersion(std::string_view version) {
    return std::ranges::count(version, '.') == 2 && version.ends_with(".0");
}

std::string WithUnderscores(std::string text) {
    std::ranges::replace(text, '.', '_');
    return text;
}

// `Initialize` reports back through a callback that does not prove success, so the callback asks
// `IsInitialized` again before it activates. `Co_Start` does not wait for it, which is why later
// steps ask too.
void InitSocial() {
    SocialService& social = SocialService::Current();
    if (social.IsInitialized()) return social.ActivateApp();
    social.Initialize([&social] {
        if (social.IsInitialized()) social.ActivateApp();
    });
}

// The prompt is reported before the ad manager is asked, so it is counted whatever becomes of the
// request.
void ShowPauseAd() {
    constexpr const char* kPlacement = "paused";
    AnalyticsV2::AnalyticsSender::AdsInterstitialEvent().Prompt(kPlacement);
    Ads::AdManager::ShowInterstitialByCondition({}, kPlacement);
}

// `Init` has to come first, because `Load` hands each table to the parser stored there. `Load`
// calls its listener before it returns, so on success the data base is already marked when this
// function ends.
void InitStatics() {
    Statics::Helper::Init(std::make_unique<Statics::Parser>());
    Statics::Helper::Load([](bool isSuccess) {
        if (isSuccess) Statics::DataBase::SetInitialized();
    });
}

}  // namespace

void AppBootstrap::OnCreate() {
    // A second one comes with a second visit to the loading scene, and must not start the app over.
    if (App::State().singleton) return Object().Destroy();
    App::State().singleton = *this;

    // The flag goes up before the consent procedure starts. If the callback came at once and the
    // flag were set afterwards, `Co_Start` would wait forever.
    App::State().isWaitingConsentProc = true;
    Ads::ConsentHelper::RunConsentProc([] { App::State().isWaitingConsentProc = false; });
    User::Init(true);
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) Log::SetFilter(LogType::Error);
    CurrentDevice().TargetFrameRate = kFrameRate;
    CurrentDevice().VerticalSync = false;
    if (BuildSetting::IS_DEV()) ChatLogger::Init();
    // The early return above keeps a second instance from subscribing, which would record each log
    // entry twice. The comparison with `Error` relies on `LogType` being ordered by severity.
    Engine::Current().Logged.Subscribe(*this, [](const LogEntry& entry) {
        AnalyticsSteps::AppendCrashLog(entry);
        if (BuildSetting::IS_DEV() && entry.Type >= LogType::Error) ChatLogger::Send(entry.Message, entry.Stack);
    });
    SceneUtil::Emptied().Subscribe(*this, &App::RegistDontDestroy);
}

void AppBootstrap::OnStart() {
    StartRoutine(Co_Start());
}

// Going away stores the time, and coming back measures against it. After 30 seconds away the
// social service is activated but no ad is considered; after 120 seconds both happen, if pause ads
// are enabled. Returning before startup has finished does neither.
void AppBootstrap::OnPause(bool pauseStatus) {
    Log::Info("[Tallowick.App.OnApplicationPause] Begin. pauseStatus: {0}", pauseStatus);
    const DateTime now = Time::LocalNow();
    AnalyticsSteps::SetPaused(pauseStatus);
    if (pauseStatus) {
        _pausedTime = now;
    } else if (App::IsInitialized() && now - _pausedTime > kShortPause) {
        if (SocialService::Current().IsInitialized()) SocialService::Current().ActivateApp();
        if (Ads::AdManager::EnablePauseAd() && now - _pausedTime > kLongPause) ShowPauseAd();
    }
    Log::Info("[Tallowick.App.OnApplicationPause] End");
}

void AppBootstrap::OnQuit() {
    SessionTimeTracker::Quit();
}

// The surplus instance that `OnCreate` destroys may come through here too. It is not the
// registered one, so it leaves the performance manager of the first alone.
void AppBootstrap::OnDestroy() {
    if (IsRegistered()) PerformanceManager::Instance().Cleanup();
}

bool AppBootstrap::IsRegistered() const {
    return App::State().singleton.Get() == this;
}

Routine AppBootstrap::Co_Start() {
    Log::Info("[Tallowick.App.Start] Begin");
    // The loader switches scenes once the app is initialized, while this routine still has
    // `Finish` ahead of it, and pauses are handled here for as long as the app runs.
    Object().KeepAcrossScenes();
    co_await NextFrame();
    // There is no time limit: nothing below runs until the consent callback has cleared the flag.
    co_await Until([] { return !App::IsWaitingConsentProc(); });

    AnalyticsSteps::StartTracking();
    co_await NextFrame();
    AttributionVersionHelper::InitAttribution();
    co_await NextFrame();
    InitSocial();
    co_await NextFrame();
    // The shipped tables load at once, so no frame passes before the next step. The store's connection, which has no
    // step of its own, starts with them.
    InitStatics();
    Orvane::IAP_v2::PurchaseHelper::Init();
    // Two services of the framework that this game leaves alone; each keeps its frame in the sequence.
    Log::Info("[Tallowick.App.Start] Proc AudioManager. Skip: the game plays through its own sound manager");
    co_await NextFrame();
    Log::Info("[Tallowick.App.Start] Proc RemoteConfig of game analytics. Skip: the A/B-test service brings it");
    co_await NextFrame();
    AnalyticsSteps::InitAnalytics();
    co_await NextFrame();
    Ads::AdManager::Init();

    // Leaves the services just started a few frames of their own. The social service may still be
    // coming up after them, and then the tracking step is skipped, not waited for.
    for (int frame = 0; frame < kFramesToSettle; ++frame) co_await NextFrame();
    if (SocialService::Current().IsInitialized()) SocialService::Current().EnableAdvertiserTracking();
    co_await NextFrame();
    // Awaited to its end, so the notifications are registered after the configuration update has
    // run.
    co_await AnalyticsSteps::UpdateRemoteConfig();
    MobileNotificationRegister::Initilize();
    MobileNotificationRegister::RegistMobileNotification();
    co_await NextFrame();
    co_await AnalyticsSteps::StartEventAnalytics();

    // This releases the loader, which polls `App::IsInitialized` and then loads the start scene.
    // Whatever that scene relies on must therefore be up before this line.
    App::State()._isInitialized = true;
    co_await NextFrame();
    Finish();
}

void AppBootstrap::Finish() {
    // Outside development builds, a version that is not x.y.0 is reported and the app is asked to
    // quit. The request does not leave the function, so the lines below still run.
    if (!BuildSetting::IS_DEV() && !IsReleaseVersion(App::AppFootTail())) {
        AnalyticsSteps::ReportVersion("invalid_ver");
        Engine::Current().RequestQuit();
    }
    Log::Info("[Tallowick.App.Start] End");
    if (BuildSetting::IS_DEV() && !BuildSetting::IS_DeployAll() && CurrentDevice().Kind != RuntimePlatform::Editor)
        StartRoutine(Co_SendPlayTime());
    PerformanceManager::Instance().StartMeasurement();
}

Routine AppBootstrap::Co_SendPlayTime() {
    const std::string database = EnvironmentValue("TARNMOOR_TEST_DB_URL");
    if (database.empty()) co_return;
    // The wait comes before the request, so a session shorter than 600 seconds sends nothing.
    co_await Seconds(kPlayTimeToReport);

    const Device& device = CurrentDevice();
    // With the app id "com.example.game" and version "1.4.0" on Android, the path becomes
    // "/test_log/com_example_game/aos/1_4_0.json". Every platform other than Android is filed
    // under "ios".
    const std::string url =
        fmt::format("{}/test_log/{}/{}/{}.json", database, WithUnderscores(device.AppId),
                    device.Kind == RuntimePlatform::Android ? "aos" : "ios", WithUnderscores(device.AppVersion));
    HttpCall call({.Method = HttpMethod::Put, .Url = url, .Body = "1"});
    // `call` lives in the routine's frame, so it stays alive while it is polled by reference. The
    // outcome is not looked at.
    co_await Until([&] { return call.Poll(); });
}

}  // namespace Tallowick::Core
