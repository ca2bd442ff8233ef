/*
 * Binds the build settings to their field names and answers questions about them from one asset,
 * held by the engine and loaded on first need. The statics address and the attribution secret come
 * from the environment instead, read at each call.
 */
#include "app/build_setting.h"

#include "platform/base/environment.h"

namespace Tallowick::BuildTools {
namespace {

struct Loaded {
    Asset<BuildSetting> _instance;
};

}  // namespace

void BuildSetting::Describe(Fields& fields) {
    // The strings are independent of the member names, as `_appopen_ads_aos` for `appOpen.aos`
    // shows, so renaming a member does not call for a new string.
    fields("_dev", _dev)("_isOnDebugLogAtReleaseMode", _isOnDebugLogAtReleaseMode)("_isDeployAll", _isDeployAll);
    fields("_code", _code)("_bundleId", _bundleId)("_partnerLogo", _partnerLogo);
    fields("_attribution", _attribution)("_apple_store_id", _apple_store_id);
    fields("_chat", _chat)("_defaultChat", defaultChat)("_defaultChatForDeployAll", defaultChatForDeployAll);
    fields("_developerId", _developerId)("_exDeveloperIds", _exDeveloperIds);
    fields("_rewardedVideo_aos", rewardedVideo.aos)("_rewardedVideo_ios", rewardedVideo.ios);
    fields("_interstitial_aos", interstitial.aos)("_interstitial_ios", interstitial.ios);
    fields("_banner_aos", banner.aos)("_banner_ios", banner.ios)("_mrec_aos", mrec.aos)("_mrec_ios", mrec.ios);
    fields("_appopen_ads_aos", appOpen.aos)("_appopen_ads_ios", appOpen.ios);
    fields("_mediation_appopen_ads_aos", mediationAppOpen.aos)("_mediation_appopen_ads_ios", mediationAppOpen.ios);
    fields("_bidfloor_interstitial_aos", bidFloorInterstitial.aos)("_bidfloor_interstitial_ios",
                                                                   bidFloorInterstitial.ios);
    fields("_bidfloor_reward_aos", bidFloorReward.aos)("_bidfloor_reward_ios", bidFloorReward.ios);
}

bool BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE() {
    // Looks at the held asset without `singleton()`, so it loads nothing and answers false until
    // something else has.
    const Asset<BuildSetting>& loaded = Engine::Local<Loaded>()._instance;
    return loaded && loaded->_isOnDebugLogAtReleaseMode;
}

std::string BuildSetting::STATICS_URL() {
    const std::string server = EnvironmentValue("TARNMOOR_STATICS_URL");
    // An unset server gives an empty string, not a bare "/statics".
    return server.empty() ? server : server + "/statics";
}

const std::string& BuildSetting::CHAT() {
    const BuildSetting& setting = singleton();
    // The setting's own chat wins; `_isDeployAll` only chooses between the two defaults.
    if (!setting._chat.empty()) return setting._chat;
    return setting._isDeployAll ? setting.defaultChatForDeployAll : setting.defaultChat;
}

std::string BuildSetting::ATTRIBUTION_SECRET() {
    return EnvironmentValue("TARNMOOR_ATTRIBUTION_SECRET");
}

const BuildSetting& BuildSetting::singleton() {
    Asset<BuildSetting>& loaded = Engine::Local<Loaded>()._instance;
    if (!loaded) loaded = LoadAsset<BuildSetting>("Tallowick/BuildSetting");
    // After a failed load a setting with default values is kept, so the reference is valid and
    // later calls do not try the load again.
    if (!loaded) loaded = std::make_shared<BuildSetting>();
    return *loaded;
}

}  // namespace Tallowick::BuildTools
