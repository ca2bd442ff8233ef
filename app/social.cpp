/*
 * Opens the game's social links, gives their rewards and runs the in-app review prompt. SNSLinker
 * reads its switch and links from the remote config on first use and keeps them in LinkerState, so
 * later changes to those values go unseen, while reward amounts are read anew on each call.
 */
#include "app/social.h"

#include "app/remote_config.h"
#include "platform/services/phone_services.h"

namespace Tallowick::Core {
namespace {

const RegisterComponent<Menu> kMenu;

using namespace Orvane::Util::StringExtension;
using Statics::RemoteConfig;

constexpr std::string_view KEY_ENABLED = RemoteConfig::SNS_A_ON;

struct Network {
    std::string_view linkKey, rewardKey, builtInLink;
};

/// By `ESNSType`.
constexpr std::array<Network, 3> kNetworks{{
    {RemoteConfig::SNS_A_I, RemoteConfig::SNS_A_I_RA, "https://example.com/tallowick/photos"},
    {RemoteConfig::SNS_A_Y, RemoteConfig::SNS_A_Y_RA, "https://example.com/tallowick/videos"},
    {RemoteConfig::SNS_A_T, RemoteConfig::SNS_A_T_RA, "https://example.com/tallowick/clips"},
}};

// An unset switch and an empty list both mean "not read yet".
struct LinkerState {
    std::optional<bool> _enabled;
    std::vector<std::string> _urlSet;
};

}  // namespace

// On unless the config says otherwise: a missing key counts as on, while a present one must be
// exactly "1". ContainsKey is needed because a missing key and an empty value read as the same
// text.
bool SNSLinker::Enabled() {
    std::optional<bool>& enabled = Engine::Local<LinkerState>()._enabled;
    if (!enabled)
        enabled =
            !Statics::DataBase::ContainsKey<RemoteConfig>(KEY_ENABLED) || RemoteConfigToString(KEY_ENABLED) == "1";
    return *enabled;
}

bool SNSLinker::TryOpenSNS(ESNSType type) {
    std::vector<std::string>& urls = Engine::Local<LinkerState>()._urlSet;
    if (urls.empty()) {
        for (const Network& network : kNetworks) {
            const std::string remote = RemoteConfigToString(network.linkKey);
            // The list stores its own copy, so the link outlives `remote`.
            urls.emplace_back(remote.empty() ? network.builtInLink : remote);
        }
    }
    const auto index = static_cast<std::size_t>(type);
    // An unknown type and a link that would not open end in the same warning.
    if (index < urls.size() && UrlOpener::Current().Open(urls[index])) return true;
    Log::Warning("[Tallowick.SNSLinker.TryOpenSNS] Not found {0} url.", EnumName(type));
    return false;
}

int SNSLinker::GetRewardAmount(ESNSType type) {
    const auto index = static_cast<std::size_t>(type);
    // Negative amounts are raised to 0, so a reward cannot take anything away.
    return index < kNetworks.size() ? std::max(RemoteConfigToInt(kNetworks[index].rewardKey), 0) : 0;
}

void InappReview::Show() {
    // Raised before the request, so subscribers hear of it even if the review flow then fails.
    Prompted().Raise();
    Log::Info("Review - Request");
    ReviewService::Current().RequestFlow([](ReviewErrorCode error) {
        Log::Info("Review - Complete");
        // An error ends the flow here; launching needs a successful request first.
        if (error != ReviewErrorCode::NoError) return Log::Info("Review - ErrorCode : ${0}", EnumName(error));
        Log::Info("Review - LaunchReviewFlow");
        ReviewService::Current().LaunchFlow([](ReviewErrorCode launchError) {
            Log::Info("Review - LaunchReviewFlow - complete");
            if (launchError == ReviewErrorCode::ErrorLaunchingFlow)
                Log::Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
        });
    });
    Log::Info("Review - Wait");
}

}  // namespace Tallowick::Core
