/*
 * Sends both kinds of show through the one coroutine Pretend, whatever the placement, waiting or
 * timeout asked for. `ClaimsReady` changes only the readiness answers; a show runs the same way in
 * both variants.
 */
#pragma once

#include "ads/adapters/adapter.h"
#include "app/app_state.h"
#include "app/user.h"

namespace Tallowick::Ads::Adapter {

/// Needs no service: it shows nothing, and after a second says that the ad was watched.
template <bool ClaimsReady>
class StandByAdapter final : public IAdapter {
public:
    bool IsInterstitialReady() const override { return ClaimsReady; }
    bool IsRewardedVideoReady() const override { return ClaimsReady; }
    bool IsMRECReady() const override { return false; }

    void ShowInterstitial(InterstitialCallback callback, std::string, bool, float) override {
        Core::App::Coroutine(Pretend(std::move(callback)));
    }
    void ShowRewardedVideo(RewardedCallback callback, std::string, bool, float) override {
        Core::App::Coroutine(Pretend([callback = std::move(callback)](bool) {
            // Set before the answer, so that the callback already finds the new time. The bool
            // from Pretend is ignored, as it is always true.
            Core::User::LastAdTime() = Time::LocalNow();
            Answer(callback, Code::REWARED);
        }));
    }

    void OnPause(bool) override {}
    void Init() override {}
    void LoadBanner(BannerPosiiton, std::optional<float>) override {}
    void HideBanner() override {}
    void ShowBanner() override {}
    void LoadInterstitial() override {}
    void HideInterstitial() override {}
    void CancelInterstitial() override {}
    void ShowMREC() override {}
    void HideMREC() override {}

private:
    // Taken by value: the callback has to live in the coroutine's frame, as the caller goes on at
    // the first wait.
    static Routine Pretend(InterstitialCallback watched) {
        co_await Seconds(1);
        Answer(watched, true);
    }
};

using DummyAdapter = StandByAdapter<false>;
using EditorAdapter = StandByAdapter<true>;

}  // namespace Tallowick::Ads::Adapter
