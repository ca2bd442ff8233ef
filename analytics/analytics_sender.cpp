#include "analytics/analytics_sender.h"

#include "analytics/analytics_settings.h"
#include "analytics/attribution/attribution_event_settings.h"
#include "analytics/debug_logger.h"
#include "analytics/handlers/attribution_handlers.h"
#include "platform/services/attribution_service.h"
#include "platform/services/game_metrics.h"

namespace Tallowick::Core::AnalyticsV2 {
namespace {

struct SenderState {
    std::tuple<StageEventDelegator, OpenAdEventDelegator, InterstitialEventDelegator, RewardedEventDelegator,
               BannerEventDelegator, NativeAdEventDelegator, ResourceEventDelegator, FunnelEventDelegator,
               CustomEventDelegator, PaymentEventDelegator, DesignEventDelegator, MobileNotificationEventDelegate>
        Delegators;
    Asset<AnalyticsV2Settings> Settings;
    CustomEventParams UserProperties;
    bool IsInited = false;
};

SenderState& State() {
    return Engine::Local<SenderState>();
}

template <class Delegator>
Delegator& Ready() {
    AnalyticsSender::Init();
    return std::get<Delegator>(State().Delegators);
}

void LoadSettings() {
    constexpr std::string_view kLabel = "<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color>";
    if (State().Settings) return Log::Info("{} already loaded.", kLabel);
    State().Settings = TryLoadAsset<AnalyticsV2Settings>(fmt::format("Tallowick/{}", AnalyticsSender::ASSET_FILE_NAME));
    if (!State().Settings) return Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    Log::Info("{} 셋팅 파일 로드에 성공했습니다.", kLabel);
}

void StartGameMetrics() {
    GameMetrics& service = GameMetrics::Current();
    service.UseBuildNumber = true;
    service.Start();
    service.SubscribeToAdImpressions();
}

void SendFirstOpenEvent() {
    using AnalyticsCommon::AttributionEventSettings;
    // The service drops what comes before its start, and the event is marked as sent: it waits for the start.
    if (!AttributionService::Current().IsStarted()) return;
    const std::string token =
        AttributionEventSettings::Instance().FirstOpenEventToken(AttributionEventSettings::EFirstOpenStyle::App);
    if (token.empty() || AnalyticsSender::IsSendedEvent(token)) return;
    AnalyticsSender::SetSendedEvent(token);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: {0}", token);
    Handlers::AttributionHelper::trackEvent(token);
}

/// A user is new for as long as they run the version they began with.
void SetVersionCohort() {
    constexpr std::string_view kFirstVersionKey = "C_V";
    const std::string& version = CurrentDevice().AppVersion;
    const bool isNew = Prefs().GetString(kFirstVersionKey, version) == version;
    GameMetrics::Current().SetCustomDimension1(isNew ? "NEW" : "OLD");
    if (!isNew) return;
    Prefs().SetString(kFirstVersionKey, version);
    Prefs().Flush();
}

template <class T>
void Put(std::vector<CustomEventParam<T>>& properties, std::string_view key, T value) {
    const auto found = std::ranges::find(properties, key, &CustomEventParam<T>::Name);
    (found != properties.end() ? *found : properties.emplace_back()) =
        CustomEventParam<T>{std::string(key), std::move(value)};
}

void Remove(auto& properties, std::string_view key) {
    std::erase_if(properties, [&](const auto& property) { return property.Name == key; });
}

}  // namespace

void AnalyticsSender::Init() {
    if (IsInited()) return;
    LoadSettings();
    std::apply([](auto&... delegator) { ((delegator.Release(), delegator.Init()), ...); }, State().Delegators);
    StartGameMetrics();
    SendFirstOpenEvent();
    SetVersionCohort();
    State().IsInited = true;
}

void AnalyticsSender::OnAttributionStarted() {
    if (IsInited()) SendFirstOpenEvent();
}

bool AnalyticsSender::IsInited() {
    return State().IsInited;
}
const AnalyticsV2Settings* AnalyticsSender::Settings() {
    return State().Settings.get();
}

StageEventDelegator& AnalyticsSender::StageEvent() {
    return Ready<StageEventDelegator>();
}
OpenAdEventDelegator& AnalyticsSender::AdsAppOpen() {
    return Ready<OpenAdEventDelegator>();
}
InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() {
    return Ready<InterstitialEventDelegator>();
}
RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() {
    return Ready<RewardedEventDelegator>();
}
BannerEventDelegator& AnalyticsSender::AdsBannerEvent() {
    return Ready<BannerEventDelegator>();
}
NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() {
    return Ready<NativeAdEventDelegator>();
}
ResourceEventDelegator& AnalyticsSender::ResourceEvent() {
    return Ready<ResourceEventDelegator>();
}
FunnelEventDelegator& AnalyticsSender::FunnelEvent() {
    return Ready<FunnelEventDelegator>();
}
CustomEventDelegator& AnalyticsSender::CustomEvent() {
    return Ready<CustomEventDelegator>();
}
PaymentEventDelegator& AnalyticsSender::PaymentEvent() {
    return Ready<PaymentEventDelegator>();
}
DesignEventDelegator& AnalyticsSender::DesignEvent() {
    return Ready<DesignEventDelegator>();
}
MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
    return Ready<MobileNotificationEventDelegate>();
}

void AnalyticsSender::NotifyPause(bool pauseStatus, std::string_view placement) {
    GameMetrics::Current().SetTimerPaused(std::string(placement), pauseStatus);
}

bool AnalyticsSender::IsSendedEvent(std::string_view eventName) {
    return Prefs().GetInt(eventName) == 1;
}

void AnalyticsSender::SetSendedEvent(std::string_view eventName) {
    Prefs().SetInt(eventName, 1);
    Prefs().Flush();
}

void AnalyticsSender::AddUserProperty(std::string_view key, std::string value) {
    Put(State().UserProperties.Strings, key, std::move(value));
}
void AnalyticsSender::AddUserProperty(std::string_view key, std::int64_t value) {
    Put(State().UserProperties.Longs, key, value);
}
void AnalyticsSender::AddUserProperty(std::string_view key, double value) {
    Put(State().UserProperties.Doubles, key, value);
}
void AnalyticsSender::RemoveUserProperty(std::string_view key, const std::string&) {
    Remove(State().UserProperties.Strings, key);
}
void AnalyticsSender::RemoveUserProperty(std::string_view key, std::int64_t) {
    Remove(State().UserProperties.Longs, key);
}
void AnalyticsSender::RemoveUserProperty(std::string_view key, double) {
    Remove(State().UserProperties.Doubles, key);
}
const CustomEventParams& AnalyticsSender::UserProperties() {
    return State().UserProperties;
}

}  // namespace Tallowick::Core::AnalyticsV2
