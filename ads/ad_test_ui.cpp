/*
 * Lets a developer call `AdManager` by hand and read the results in a text field. The interstitial
 * and rewarded buttons first pass `CanShow`, then hand the manager a callback that adds the
 * outcome to the log. One engine-local slot holds the open panel: `Create` does nothing while it
 * is filled, and `OnClose` empties it.
 */
#include "ads/ad_test_ui.h"

#include "ads/ad_manager.h"

namespace Tallowick::Ads {
namespace {

const RegisterComponent<AdTestUI> kAdTestUI;

constexpr float kRewardedTimeOut = 5;  ///< Seconds.

struct OpenPanel {
    Ref<AdTestUI> _it;
};

}  // namespace

void AdTestUI::Create() {
    Ref<AdTestUI>& panel = Engine::Local<OpenPanel>()._it;
    if (!panel) panel = Template<AdTestUI>::Load("AdTestUI").Instantiate();
}

void AdTestUI::Describe(Fields& fields) {
    fields("_log", _log)
        .Method("OnShowBanner", this, &AdTestUI::OnShowBanner)
        .Method("OnHideBanner", this, &AdTestUI::OnHideBanner)
        .Method("OnShowInterstitial", this, &AdTestUI::OnShowInterstitial)
        .Method("OnShowRewardVideo", this, &AdTestUI::OnShowRewardVideo)
        .Method("OnClearLog", this, &AdTestUI::OnClearLog)
        .Method("OnClose", this, &AdTestUI::OnClose);
}

void AdTestUI::OnShowBanner() {
    AppendLog("AdManager.ShowBanner");
    // The call below goes ahead all the same; `ShowBanner` makes the same check and stops by
    // itself.
    if (!AdManager::Enable()) AppendLog("AdManager is disabled");
    AdManager::ShowBanner();
}

void AdTestUI::OnHideBanner() {
    AppendLog("AdManager.HideBanner");
    AdManager::HideBanner();
}

void AdTestUI::OnShowInterstitial() {
    if (!CanShow("Interstitial", AdManager::IsInterstitialReady())) return;
    // The answer may come after the panel has been closed, so the callback holds a `Ref` and tests
    // it first.
    const auto report = [self = Ref(this)](bool wasShown) {
        if (self) self->AppendLog(fmt::format("AdManager.ShowInterstitial.onComplete : {}", wasShown));
    };
    AdManager::ShowInterstitial(report, "", true);
}

void AdTestUI::OnShowRewardVideo() {
    if (!CanShow("RewardedVideo", AdManager::IsRewardedAdReady())) return;
    const auto report = [self = Ref(this)](Code code) {
        if (self) self->AppendLog(fmt::format("AdManager.ShowRewardedVideo.onComplete : {}", EnumName(code)));
    };
    AdManager::ShowRewardedVideo(report, "", true, kRewardedTimeOut);
}

bool AdTestUI::CanShow(std::string_view format, bool isReady) {
    AppendLog(fmt::format("AdManager.Show{}", format));
    // Asked first because `IsRewardedAdReady` is also false while the manager is disabled; the log
    // then names the real cause.
    if (!AdManager::Enable()) {
        AppendLog("AdManager is disabled");
    } else if (!isReady) {
        AppendLog(fmt::format("{} is not ready", format));
    }
    return AdManager::Enable() && isReady;
}

void AdTestUI::OnClose() {
    // Emptied so that the next `Create` finds no panel and makes a new one.
    Engine::Local<OpenPanel>()._it = nullptr;
    Object().Destroy();
}

}  // namespace Tallowick::Ads
