#pragma once

#include <memory>

#include "ads/adapters/adapter.h"

namespace Tallowick::Ads {

/// The one door through which ads are asked for. Before `Init` it refuses everything. A refusal is answered inside
/// the call; any other answer comes from the manager's update, never from inside a service's callback.
class AdManager final : public Component {
public:
    using Code = Ads::Code;
    using BannerPosiiton = Ads::BannerPosiiton;

    /// Calls `done` at once, without waiting for the mediation service.
    static void Init(const Action& done = {});
    static bool Enable() { return State().Enable; }
    /// Allows an interstitial on return from a long pause.
    static bool& EnablePauseAd() { return State().EnablePauseAd; }

    static bool IsRewardedAdReady();
    /// A request takes the place of one that has not been answered yet.
    static void ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut);

    static bool IsInterstitialReady();
    static void LoadInterstitial();
    /// Unpaced. It waits 5 s at most, whatever `timeOut` says.
    static void ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded, float timeOut = kInterstitialTimeOut);
    static void CancelInterstitial();
    static void HideInterstitial();

    // Pacing; see ad_manager_pacing.cpp.
    /// Shows an interstitial if the rules allow one, and calls `callback` in either case.
    static void ShowInterstitialByCondition(Action callback, std::string placement);
    /// The rules. Asking counts as a show.
    static bool CheckInterstitial(int stage);
    /// Whether the cooldown since the last ad has passed.
    static bool IsIntervalOver();
    static bool IsFirstInterstitial();
    static void SetToNotFirstInterstitial();
    /// When the counting window began, and how many requests have come since its first.
    static DateTime PrevTime() { return State()._prvTime; }
    static int CurrentAdCounter() { return State()._adCounter; }

    static void LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth = {});
    static void ShowBanner();
    static void HideBanner();
    static bool IsVisibleBanner() { return State().IsVisibleBanner; }

    static bool IsMRECReady();
    static void ShowMREC();
    static void HideMREC();

    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;

private:
    struct Status {
        Ref<AdManager> singleton;
        bool Enable = false;
        bool EnablePauseAd = false;
        bool IsVisibleBanner = false;
        RewardedCallback _callback_RV;
        InterstitialCallback _callback_IS;
        std::optional<Code> _callbackResult_RV;  ///< Results that wait for the next update.
        std::optional<bool> _callbackResult_IS;
        DateTime _prvTime;
        int _adCounter = 0;
    };

    static Status& State() { return Engine::Local<Status>(); }
    /// Null before `Init`.
    static Adapter::IAdapter* CurrentAdapter();
    static void CreateManager();
    static bool CountInWindow();

    std::unique_ptr<Adapter::IAdapter> _adapter;
};

}  // namespace Tallowick::Ads
