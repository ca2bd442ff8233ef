/*
 * Starts the attribution service with the build's key and secret, and passes on what it reports.
 * `InitAttribution` hands the service a callback; when the attribution changes, that callback
 * stores the device id and the acquisition channel and then tells the registered listeners. The
 * flag and the listeners share one state object, so listeners can be registered before or after
 * the start.
 */
#include "analytics/attribution/attribution_version_helper.h"

#include <sstream>

#include "analytics/analytics_sender.h"
#include "analytics/device/device_info_manager.h"
#include "analytics/device/device_installation_info.h"
#include "app/build_setting.h"
#include "platform/services/attribution_service.h"

namespace Tallowick::Core {
namespace {

using Analytics::DeviceInfo::DeviceInfoManager;
using Analytics::DeviceInfo::DeviceInstallationInfo;
using BuildTools::BuildSetting;
using Service = AttributionService;

struct AttributionState {
    bool IsChanged = false;
    Event<> _onChangedAttribution;
};

void Trace(std::string_view function, std::string_view text) {
    Log::Info("[Tallowick.App.AttributionVersionHelper.{}] {}", function, text);
}

/// Nothing unless the text is five integers, as in "(1, 2, 3, 4, 5)".
std::optional<Service::AppSecret> ParseSecret(std::string text) {
    // Spaces and brackets go wherever they stand, and the added comma lets all five numbers be
    // read alike. "(1, 2, 3, 4, 5)" becomes "1,2,3,4,5,".
    std::erase_if(text, [](char c) { return c == ' ' || c == '(' || c == ')'; });
    std::istringstream parts(text + ',');
    Service::AppSecret secret{};
    for (std::int64_t& part : secret) {
        // Fails on a missing number, on other characters, and on a number too large for 64 bits.
        if (!(parts >> part) || parts.get() != ',') return std::nullopt;
    }
    // Something left over, such as a sixth number, makes the whole text invalid.
    return parts.peek() == EOF ? std::optional(secret) : std::nullopt;
}

/// The secret that signs the service's requests, if one is set. Its value is never shown, not even when it is wrong.
std::optional<Service::AppSecret> Secret() {
    const std::string text = BuildSetting::ATTRIBUTION_SECRET();
    if (text.empty()) return std::nullopt;
    std::optional<Service::AppSecret> secret = ParseSecret(text);
    if (!secret) {
        Log::Error(
            "[Tallowick.App.AttributionVersionHelper.InitAttribution] The attribution secret "
            "(TARNMOOR_ATTRIBUTION_SECRET) is malformed: it must be five integers, as in \"(1, 2, 3, 4, 5)\". "
            "Attribution starts without it");
    }
    return secret;
}

}  // namespace

void AttributionVersionHelper::InitAttribution() {
    Trace("InitAttribution", "BEGIN");
    // Without a key the rest is skipped too: no advertising id is requested and the held-back
    // first-open event is not sent.
    if (BuildSetting::ATTRIBUTION_KEY().empty()) return Trace("InitAttribution", "STOP | Key is null or empty");
    const bool isDev = BuildSetting::IS_DEV();
    // Must come before `OnAttributionStarted` below, because the first-open event is sent only
    // once the service says it is started.
    Service::Current().Start({.AppToken = BuildSetting::ATTRIBUTION_KEY(),
                              .Mode = isDev ? Service::Environment::Sandbox : Service::Environment::Production,
                              .Verbosity = isDev ? Service::LogLevel::Info : Service::LogLevel::Error,
                              .SendInBackground = true,
                              .Secret = Secret(),
                              .OnAttributionChanged = OnAttributionAttributionChanged});
    Service::Current().RequestAdvertisingId(DeviceInfoManager::SetGoogleAdId);
    // The analytics may have started first, when something asked for them early.
    AnalyticsV2::AnalyticsSender::OnAttributionStarted();
    Trace("InitAttribution", "END");
}

// Stays true after the first change, so code that registers late can ask here whether it missed
// one.
bool AttributionVersionHelper::IsChangedAttribution() {
    return Engine::Local<AttributionState>().IsChanged;
}

Event<>& AttributionVersionHelper::OnChangedAttribution() {
    return Engine::Local<AttributionState>()._onChangedAttribution;
}

void AttributionVersionHelper::RegisterOnChangedAttribution(Ref<const Referable> owner,
                                                            std::function<void()> listener) {
    OnChangedAttribution().Subscribe(owner, std::move(listener));
}

// Removes every listener of this owner, not just the latest.
void AttributionVersionHelper::UnregisterOnChangedAttribution(Ref<const Referable> owner) {
    OnChangedAttribution().UnsubscribeAll(owner);
}

void AttributionVersionHelper::OnAttributionAttributionChanged(const Service::Attribution& attribution) {
    constexpr std::string_view kFunction = "OnAttributionAttChanged";
    Trace(kFunction, "BEGIN");
    Engine::Local<AttributionState>().IsChanged = true;
    DeviceInfoManager::SetAttributionId(attribution.DeviceId);
    // Both parts are needed: a network without a campaign is stored as "Unattributed". The
    // campaign is passed on as it came in either case.
    const bool isAttributed = !attribution.Campaign.empty() && !attribution.Network.empty();
    DeviceInstallationInfo::SetUserAcquisitionChannel(isAttributed ? attribution.Network : "Unattributed",
                                                      attribution.Campaign);
    Trace(kFunction, "Invoke att changed listeners");
    // Raised last, so that listeners already find the flag, the device id and the channel up to
    // date.
    OnChangedAttribution().Raise();
    Trace(kFunction, "END");
}

}  // namespace Tallowick::Core
