/*
 * Starts the analytics and keeps their shared state: the settings, a delegator for each kind of
 * event, and the user properties. Each delegator accessor goes through `Ready`, so whichever event
 * is asked for first runs `Init`. The first-open event also needs the attribution service, so it
 * is tried both in `Init` and in `OnAttributionStarted`, and goes out whichever of the two sides
 * starts first. Marks of sent events and the version a user began with live in the preferences, so
 * they outlast a run.
 */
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
    // Each made by `Init`.
    std::optional<StageEventDelegator> _stageEventDelegator;
    std::optional<OpenAdEventDelegator> _openAdEventDelegator;
    std::optional<InterstitialEventDelegator> _interstitialEventDelegator;
    std::optional<RewardedEventDelegator> _rewardedEventDelegator;
    std::optional<BannerEventDelegator> _bannerEventDelegator;
    std::optional<NativeAdEventDelegator> _nativeAdEventDelegator;
    std::optional<ResourceEventDelegator> _resourceEventDelegator;
    std::optional<FunnelEventDelegator> _funnelEventDelegator;
    std::optional<CustomEventDelegator> _customEventDelegator;
    std::optional<PaymentEventDelegator> _paymentEventDelegator;
    std::optional<DesignEventDelegator> _designEventDelegator;
    std::optional<MobileNotificationEventDelegate> _mobileNotificationEventDelegate;

    Asset<AnalyticsV2Settings> Settings;
    // The user properties, by key; each type has keys of its own.
    OrderedMap<std::string, CustomEventStringParam> _userPropertySet_String;
    OrderedMap<std::string, CustomEventLongParam> _userPropertySet_Long;
    OrderedMap<std::string, CustomEventDoubleParam> _userPropertySet_Double;
    bool IsInited = false;
};

SenderState& State() {
    return Engine::Local<SenderState>();
}

// Takes the member as a template argument, so no accessor below can hand out a delegator before
// `Init` has made it. The optional is dereferenced unchecked: a new delegator needs its own
// `InitDelegator` line in `Init`, or its accessor would read an empty optional.
template <auto Delegator>
auto& Ready() {
    AnalyticsSender::Init();
    return *(State().*Delegator);
}

/// Replaces the delegator with a new one.
template <class Delegator>
void InitDelegator(std::optional<Delegator>& delegator) {
    // An old delegator is released while it still exists, because `emplace` destroys it. On the
    // first `Init` the optional is empty and there is nothing to release.
    if (delegator) delegator->Release();
    delegator.emplace();
    delegator->Init();
}

// A failed load does not stop `Init`: the delegators are made anyway, `Settings` stays null, and
// the finished `Init` does not try the load again.
void LoadSettings() {
    if (State().Settings) return Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> already loaded.");
    State().Settings = TryLoadAsset<AnalyticsV2Settings>(fmt::format("Tallowick/{}", AnalyticsSender::ASSET_FILE_NAME));
    if (!State().Settings) return Log::Error("[AnalyticsV2.Sender.LoadSettings] 셋팅 파일을 로드하지 못했습니다.");
    Log::Info("<color=#ff8855>[AnalyticsV2.Sender.LoadSettings]</color> 셋팅 파일 로드에 성공했습니다.");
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
    // The token is itself the key of the mark. A new token in the asset therefore counts as
    // unsent, and goes out once even where the old one was already sent.
    if (token.empty() || AnalyticsSender::IsSendedEvent(token)) return;
    // Marked before it is sent: a run that ends between the two steps loses the event rather than
    // sending it twice.
    AnalyticsSender::SetSendedEvent(token);
    DebugLogger::Log("Sender", "SendFirstOpenEvent", "token: {0}", token);
    Handlers::AttributionHelper::trackEvent(token);
}

/// A user is new for as long as they run the version they began with.
void SetVersionCohort() {
    constexpr std::string_view kFirstVersionKey = "C_V";
    const std::string& version = CurrentDevice().AppVersion;
    // The current version is the default, so a first run compares it with itself and is new. For a
    // user who began with 1.0 the key holds "1.0"; after an update to 1.1 the two differ, the user
    // becomes "OLD", and the return below leaves "1.0" in place.
    const bool isNew = Prefs().GetString(kFirstVersionKey, version) == version;
    GameMetrics::Current().SetCustomDimension1(isNew ? "NEW" : "OLD");
    if (!isNew) return;
    Prefs().SetString(kFirstVersionKey, version);
    Prefs().Flush();
}

template <class T>
void Put(OrderedMap<std::string, CustomEventParam<T>>& properties, std::string_view key, T value) {
    // Adding a key again replaces its value. The key is stored as the name too, because the append
    // methods write `property.Name`.
    properties[std::string(key)] = CustomEventParam<T>{std::string(key), std::move(value)};
}

}  // namespace

void AnalyticsSender::Init() {
    if (IsInited()) return;
    // Comes before the delegators, so that the settings, if there are any, are in place when each
    // delegator's `Init` runs.
    LoadSettings();
    SenderState& state = State();
    InitDelegator(state._stageEventDelegator);
    InitDelegator(state._openAdEventDelegator);
    InitDelegator(state._interstitialEventDelegator);
    InitDelegator(state._rewardedEventDelegator);
    InitDelegator(state._bannerEventDelegator);
    InitDelegator(state._nativeAdEventDelegator);
    InitDelegator(state._resourceEventDelegator);
    InitDelegator(state._funnelEventDelegator);
    InitDelegator(state._customEventDelegator);
    InitDelegator(state._paymentEventDelegator);
    InitDelegator(state._designEventDelegator);
    InitDelegator(state._mobileNotificationEventDelegate);
    StartGameMetrics();
    SendFirstOpenEvent();
    SetVersionCohort();
    // Set last: until here `IsInited` is false, and a step above that asked for a delegator
    // through `Ready` would start `Init` over from the top.
    State().IsInited = true;
}

void AnalyticsSender::OnAttributionStarted() {
    // Before `Init` there is nothing to catch up on: `Init` tries the event itself, and by then
    // the service is up.
    if (IsInited()) SendFirstOpenEvent();
}

bool AnalyticsSender::IsInited() {
    return State().IsInited;
}
const AnalyticsV2Settings* AnalyticsSender::Settings() {
    return State().Settings.get();
}

StageEventDelegator& AnalyticsSender::StageEvent() {
    return Ready<&SenderState::_stageEventDelegator>();
}
OpenAdEventDelegator& AnalyticsSender::AdsAppOpen() {
    return Ready<&SenderState::_openAdEventDelegator>();
}
InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent() {
    return Ready<&SenderState::_interstitialEventDelegator>();
}
RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent() {
    return Ready<&SenderState::_rewardedEventDelegator>();
}
BannerEventDelegator& AnalyticsSender::AdsBannerEvent() {
    return Ready<&SenderState::_bannerEventDelegator>();
}
NativeAdEventDelegator& AnalyticsSender::NativeAdEvent() {
    return Ready<&SenderState::_nativeAdEventDelegator>();
}
ResourceEventDelegator& AnalyticsSender::ResourceEvent() {
    return Ready<&SenderState::_resourceEventDelegator>();
}
FunnelEventDelegator& AnalyticsSender::FunnelEvent() {
    return Ready<&SenderState::_funnelEventDelegator>();
}
CustomEventDelegator& AnalyticsSender::CustomEvent() {
    return Ready<&SenderState::_customEventDelegator>();
}
PaymentEventDelegator& AnalyticsSender::PaymentEvent() {
    return Ready<&SenderState::_paymentEventDelegator>();
}
DesignEventDelegator& AnalyticsSender::DesignEvent() {
    return Ready<&SenderState::_designEventDelegator>();
}
MobileNotificationEventDelegate& AnalyticsSender::MobileNotificationEvent() {
    return Ready<&SenderState::_mobileNotificationEventDelegate>();
}

// Goes straight to the game metrics and not through `Ready`, so it does not run `Init`.
void AnalyticsSender::NotifyPause(bool pauseStatus, std::string_view placement) {
    GameMetrics::Current().SetTimerPaused(std::string(placement), pauseStatus);
}

bool AnalyticsSender::IsSendedEvent(std::string_view eventName) {
    return Prefs().GetInt(eventName) == 1;
}

// The name is used as the preference key without a prefix, so it must differ from other keys such
// as "C_V".
void AnalyticsSender::SetSendedEvent(std::string_view eventName) {
    Prefs().SetInt(eventName, 1);
    Prefs().Flush();
}

// Works before `Init` too: the properties lie in the shared state, which `Init` does not clear.
void AnalyticsSender::AddUserProperty(std::string_view key, std::string value) {
    Put(State()._userPropertySet_String, key, std::move(value));
}
// A plain `int` converts equally well to this overload and to the `double` one, so the call would
// be ambiguous; callers need a `std::int64_t`.
void AnalyticsSender::AddUserProperty(std::string_view key, std::int64_t value) {
    Put(State()._userPropertySet_Long, key, value);
}
void AnalyticsSender::AddUserProperty(std::string_view key, double value) {
    Put(State()._userPropertySet_Double, key, value);
}
void AnalyticsSender::RemoveUserProperty(std::string_view key, const std::string&) {
    State()._userPropertySet_String.Remove(key);
}
void AnalyticsSender::RemoveUserProperty(std::string_view key, std::int64_t) {
    State()._userPropertySet_Long.Remove(key);
}
void AnalyticsSender::RemoveUserProperty(std::string_view key, double) {
    State()._userPropertySet_Double.Remove(key);
}

// Values keep their types. Each loop overwrites an equal name, so here a real replaces an integer
// and an integer replaces a text; a property also replaces a parameter that the event already had
// under that name.
void AnalyticsSender::TryAppendUserPropertiesToEventAnalyticsParam(Json::Object& parameters) {
    const SenderState& state = State();
    for (const auto& [key, property] : state._userPropertySet_String) parameters[property.Name] = property.Value;
    for (const auto& [key, property] : state._userPropertySet_Long) parameters[property.Name] = property.Value;
    for (const auto& [key, property] : state._userPropertySet_Double) parameters[property.Name] = property.Value;
}

// Runs the loops in the opposite order to the method above, which is what lets the text win: with
// "rank" as the real 2.5, the integer 2 and the text "gold", each write replaces the one before
// and "gold" stays.
void AnalyticsSender::TryAppendUserPropertiesTo(OrderedMap<std::string, std::string>& parameters) {
    const SenderState& state = State();
    for (const auto& [key, property] : state._userPropertySet_Double)
        parameters[property.Name] = ToText(property.Value);
    for (const auto& [key, property] : state._userPropertySet_Long) parameters[property.Name] = ToText(property.Value);
    for (const auto& [key, property] : state._userPropertySet_String) parameters[property.Name] = property.Value;
}

}  // namespace Tallowick::Core::AnalyticsV2
