#pragma once

#include "foundation/common.h"

namespace Tallowick::Ads {

/// The ids that the pre-bid service knows the game by, from the settings asset "Tallowick/PreBidSetting".
/// An empty app id leaves the service off, and an empty slot id leaves its format without bids.
class PreBidSetting {
public:
    struct SlotIds {
        std::string Banner, Interstitial, RewardedVideo;

        void Describe(Fields& fields) {
            fields("Banner", Banner)("Interstitial", Interstitial)("RewardedVideo", RewardedVideo);
        }
    };

    struct PlatformInfo {
        std::string Id;
        PreBidSetting::SlotIds SlotIds;

        void Describe(Fields& fields) { fields("Id", Id)("SlotIds", SlotIds); }
    };

    /// Without the asset, all ids are empty.
    static const PreBidSetting& Instance() {
        struct Loaded {
            Asset<PreBidSetting> Setting = TryLoadAsset<PreBidSetting>("Tallowick/PreBidSetting");
        };
        Asset<PreBidSetting>& setting = Engine::Local<Loaded>().Setting;
        if (!setting) setting = std::make_shared<PreBidSetting>();
        return *setting;
    }

    void Describe(Fields& fields) {
        fields("_aosPlatformInfo", _aosPlatformInfo)("_iosPlatformInfo", _iosPlatformInfo);
    }

    const PlatformInfo& CurPlatform() const {
        return CurrentDevice().Kind == RuntimePlatform::Android ? _aosPlatformInfo : _iosPlatformInfo;
    }
    const std::string& AppId() const { return CurPlatform().Id; }
    const std::string& BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
    const std::string& InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
    const std::string& RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }

private:
    PlatformInfo _aosPlatformInfo, _iosPlatformInfo;
};

}  // namespace Tallowick::Ads
