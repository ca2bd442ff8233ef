#pragma once

#include "foundation/common.h"

namespace Tallowick::BuildTools {

/// What differs from one build to the next, from the settings asset "Tallowick/BuildSetting".
/// Addresses and secrets are not in it, but come from the environment. Main thread only.
class BuildSetting {
public:
    using Texts = std::vector<std::string>;

    void Describe(Fields& fields);

    static bool IS_DEV() { return singleton()._dev; }
    /// A build for all testers, rather than for the developers alone.
    static bool IS_DeployAll() { return singleton()._isDeployAll; }
    /// False until something else has loaded the asset.
    static bool IS_ON_DEBUGLOG_AT_RELEASEMODE();
    /// The application id that this build is meant to run as.
    static const std::string& BundleId() { return singleton()._bundleId; }
    static const std::string& CODE() { return singleton()._code; }
    /// Empty when no server is set.
    static std::string STATICS_URL();
    /// The resource path of the sprite beside our own logo; empty for none.
    static const std::string& PartnerLogo() { return singleton()._partnerLogo; }

    /// The chat channel for error reports, and whom they mention.
    static const std::string& CHAT();
    static const std::string& DEVELOPER_ID() { return singleton()._developerId; }
    static const Texts& EX_DEVELOPER_IDS() { return singleton()._exDeveloperIds; }

    static const std::string& ATTRIBUTION_KEY() { return singleton()._attribution; }
    static std::string ATTRIBUTION_SECRET();
    static const std::string& APPLE_STORE_ID() { return singleton()._apple_store_id; }

    // The ad units of the running platform.
    static const std::string& REWARDED_AD_ID() { return singleton().rewardedVideo.Current(); }
    static const std::string& INTERSTITIAL_AD_ID() { return singleton().interstitial.Current(); }
    static const std::string& BANNER_AD_ID() { return singleton().banner.Current(); }
    static const std::string& MREC_AD_ID() { return singleton().mrec.Current(); }
    static const std::string& APPOPEN_AD_ID() { return singleton().appOpen.Current(); }
    static const std::string& MEDIATION_APPOPEN_AD_ID() { return singleton().mediationAppOpen.Current(); }
    static const Texts& BIDFLOOR_INTERSTITIAL_AD_IDS() { return singleton().bidFloorInterstitial.Current(); }
    static const Texts& BIDFLOOR_REWARD_AD_IDS() { return singleton().bidFloorReward.Current(); }

private:
    template <class T>
    struct PerPlatform {
        T aos, ios;

        const T& Current() const { return CurrentDevice().Kind == RuntimePlatform::Android ? aos : ios; }
    };

    /// A build without the asset logs that, and runs as a release build with nothing set.
    static const BuildSetting& singleton();

    bool _dev = false;
    bool _isOnDebugLogAtReleaseMode = false;
    bool _isDeployAll = false;
    std::string _code, _bundleId, _partnerLogo, _attribution, _apple_store_id;
    std::string _chat, defaultChat, defaultChatForDeployAll, _developerId;
    Texts _exDeveloperIds;
    PerPlatform<std::string> rewardedVideo, interstitial, banner, mrec, appOpen, mediationAppOpen;
    PerPlatform<Texts> bidFloorInterstitial, bidFloorReward;
};

}  // namespace Tallowick::BuildTools
