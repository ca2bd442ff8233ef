#pragma once

#include "ads/adapters/adapter.h"

namespace Tallowick::Orvane::Ads {

using Tallowick::Ads::Action;

enum class EBannerPosition { Top, Bottom };
// A placement reaches analytics under its name.
enum class EInterstitialPlacement { Unknown };
enum class ERewardedPlacement {
    Unknown,
    Item_Capacity,
    Item_Money,
    Item_MoveSpeed,
    Table_Upgrade,
    Player_Upgrade,
    Employee_Upgrade,
};

/// The game's way to ads: the ad manager, with the rules of the game on top.
struct AdsHelper {
    /// The one banner of a run.
    struct Banner {
        /// Only the first call counts.
        static void Load(EBannerPosition position);
        static void Show();
        static void Hide();
        static bool IsLoaded();
        static bool IsVisibled();
        static EBannerPosition BannerPositionEnum();
    };

    /// Paced interstitials, which a user who bought their removal never sees.
    struct Interstitial {
        static constexpr std::string_view KEY_IS_SKIPPED_CHEAT = "ah_is_sk";

        /// Calls `done` whether or not an ad was shown, after 30 s at the latest.
        static void Show(EInterstitialPlacement placement, Action done);
        /// The same, with the chance in percent that the remote configuration has under `probKey`.
        static void ShowWithProb(EInterstitialPlacement placement, std::string_view probKey, Action done);

        static bool IsAdReady();
        static bool HasNoAds();
        static void SetHasNoAds(bool value);
        /// Development builds only.
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool value) { Prefs().SetInt(KEY_IS_SKIPPED_CHEAT, value ? 1 : 0); }
    };

    struct RewardedVideo {
        static constexpr std::string_view KEY_IS_SKIPPED_CHEAT = "ah_rv_sk";

        /// `done` is told whether the reward was earned.
        static void Show(ERewardedPlacement placement, std::function<void(bool)> done);
        /// The same, with `extInfo` after the placement's name.
        static void ShowWithExt(ERewardedPlacement placement, std::string_view extInfo, std::function<void(bool)> done);

        static bool IsAdReady();
        /// Development builds only.
        static bool IsOnSkippedCheat();
        static void SetIsOnSkippedCheat(bool value) { Prefs().SetInt(KEY_IS_SKIPPED_CHEAT, value ? 1 : 0); }
    };

    /// The ad on return to the app, and the locks that keep it away when the app was only left for another ad.
    struct Paused {
        enum class ELockPlacement { None = 0, AdsInterstitial = 1, AdsRewardedVideo = 2, InAppPurchase = 4 };

        /// Switches the ad on, if the remote configuration wants it.
        static void Init();
        static bool IsEnabled();
        static void SetLock(ELockPlacement placement, bool lockStatus);
        static bool IsLocked();
        static DateTime LastTimeShown();
    };
};

}  // namespace Tallowick::Orvane::Ads
