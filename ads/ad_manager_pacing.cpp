/*
 * Decides whether an interstitial may be shown now and, if so, asks for it and reports the outcome
 * to analytics. The checks run from the remote switch and the starting stage through the cooldown
 * to the count per window. A funnel step is sent before each check, so the last step sent tells
 * where a request ended. The window's start and count live in the manager's shared state, the
 * first-time mark in the preferences.
 */
#include "ads/ad_manager.h"
#include "ads/common.h"

namespace Tallowick::Ads {
namespace {

using enum EInterstitialAdsFunnel;

constexpr std::string_view kNotFirstKey = "tw_am_is_ifi";
constexpr int kShortestInterval = 5;  ///< Seconds.

/// The cap on interstitials: within `Seconds` of one, only `Count` more.
struct Window {
    int Seconds = 0;
    int Count = 0;
};

/// "600;5". A part that is missing or no number reads as 0.
Window ReadWindow() {
    using Util::CollectionExtensions::IntValue;
    const std::string text = Orvane::Util::StringExtension::RemoteConfigToString(RemoteConfig::IS_N_SECSHOW);
    const std::size_t cut = text.find(';');
    const std::string rest = cut == std::string::npos ? "" : text.substr(cut + 1);
    // Text after a second `;` is ignored: "600;5;9" gives 600 and 5, while "600" alone gives a
    // count of 0.
    return {IntValue(text.substr(0, cut)), IntValue(rest.substr(0, rest.find(';')))};
}

}  // namespace

void AdManager::ShowInterstitialByCondition(Action callback, std::string placement) {
    SendFunnelStep(ADFN_ISC_S);
    if (!Enable()) return Answer(callback);
    SendFunnelStep(ADFN_ISC_1_CHECK);
    if (placement.empty()) placement = "levelend";

    if (!CheckInterstitial(User::Stage())) {
        // A refused request still sees to it that an ad is loaded for a later one.
        if (!IsInterstitialReady()) LoadInterstitial();
        return Answer(callback);
    }
    AnalyticsSender::AdsInterstitialEvent().Start(placement);
    SendFunnelStep(ADFN_ISC_6_TRY);
    // Usually runs in a later update, after this method has returned, so it holds its own callback
    // and placement.
    const auto report = [callback = std::move(callback), placement](bool wasShown) {
        if (wasShown) {
            SendFunnelStep(ADFN_ISC_E);
            AnalyticsSender::AdsInterstitialEvent().Show(placement);
        } else {
            AnalyticsSender::AdsInterstitialEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
        }
        Answer(callback);
    };
    ShowInterstitial(report, placement, true);
}

bool AdManager::CheckInterstitial(int stage) {
    SendFunnelStep(ADFN_ISC_2_ON);
    if (RemoteConfigToInt(RemoteConfig::IS_ON) == 0) {
        Log::Info("[Tallowick.AdManager.CheckInterstitial] Is turned off.");
        return false;
    }
    SendFunnelStep(ADFN_ISC_3_LV);
    if (RemoteConfigToInt(RemoteConfig::IS_START_LV) > stage) {
        Log::Info("[Tallowick.AdManager.CheckInterstitial] Failed to reach the exposure start stage. stage: {}",
                  User::Stage());
        return false;
    }
    SendFunnelStep(ADFN_ISC_4_INTER);
    if (IsFirstInterstitial()) {
        // The first interstitial skips the cooldown. The mark is set before the window is counted,
        // whatever becomes of the ad.
        SetToNotFirstInterstitial();
    } else if (!IsIntervalOver()) {
        return false;
    }
    SendFunnelStep(ADFN_ISC_5_N_N);
    return CountInWindow();
}

bool AdManager::CountInWindow() {
    const Window window = ReadWindow();
    // With "600;5" the request that opens a window passes uncounted, the next five pass while the
    // counter goes from 0 to 5, and a seventh within the window is refused. At exactly 600 s the
    // old window still holds.
    if (SecondsSince(State()._prvTime) > window.Seconds) {
        State()._prvTime = Time::LocalNow();
        State()._adCounter = 0;
        return true;
    }
    if (State()._adCounter++ < window.Count) return true;
    Log::Info("[Tallowick.AdManager.CheckInterstitial] More than {} impressions were called per {} seconds.",
              window.Count, window.Seconds);
    return false;
}

bool AdManager::IsIntervalOver() {
    const int interval = RemoteConfigToInt(RemoteConfig::IS_INTERVAL);
    const double seconds = SecondsSince(User::LastAdTime());
    // A configured 0 gives 5 s and 30 gives 30 s; reaching the limit exactly is enough.
    const bool isOver = seconds >= std::max(kShortestInterval, interval);
    Log::Info("[Tallowick.AdManager.IsIntervalOver] {}: {},  interval: {}",
              isOver ? "interval is over. timesec" : "During cooldown. timeSec", seconds, interval);
    return isOver;
}

bool AdManager::IsFirstInterstitial() {
    return !Prefs().HasKey(kNotFirstKey);
}

void AdManager::SetToNotFirstInterstitial() {
    Prefs().SetInt(kNotFirstKey, 1);
    Prefs().Flush();
}

}  // namespace Tallowick::Ads
