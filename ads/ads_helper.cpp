/*
 * Puts the game's rules before the ad manager: who is spared an interstitial, how long the game
 * waits and what counts as a reward. Both kinds of full-screen ad take a lock in AdsHelper::Paused
 * before the request and release it in the callback, which keeps the ad on return to the app away
 * meanwhile. The interstitial's `done` sits in the shared Status, where the ad's callback and a
 * timer compete for it; a video's `done` travels inside its own callback.
 */
#include "ads/ads_helper.h"

#include "ads/ad_manager.h"
#include "ads/common.h"
#include "foundation/log_printers.h"
#include "platform/scene/resources.h"

namespace Tallowick::Orvane::Ads {
namespace {

using namespace Tallowick::Ads;
using enum AdsHelper::Paused::ELockPlacement;

constexpr float kInterstitialPatience = 30;  ///< Seconds that the game waits for an interstitial to be over.
constexpr float kRewardedTimeOut = 5;        ///< Seconds that it waits for a video to load.

struct Status {
    bool isBannerLoaded = false;
    bool isBannerVisible = false;
    EBannerPosition bannerPosition = EBannerPosition::Bottom;
    Action _doneCallback;  ///< Of the pending interstitial.
    RoutineHandle _coTimeOut;
    LogClassPrinter interstitialLog{"AdsHelper.Interstitial", "ff6347"};
    LogClassPrinter rewardedLog{"AdsHelper.RewardedVideo", "ff8c00"};
};

Status& State() {
    return Engine::Local<Status>();
}

Routine Co_TimeOut() {
    const FuncLogPrinter& log = State().interstitialLog.GetFuncPrinter("Co_TimeOut");
    log.Begin();
    co_await Seconds(kInterstitialPatience);
    // Whichever comes first, this timer or the ad's callback, takes `done` and leaves the slot
    // empty, so it is not called twice. The AdsInterstitial lock stays on here and comes off when
    // the ad manager answers.
    Answer(std::exchange(State()._doneCallback, {}));
    log.End();
}

void RequestInterstitial(const std::string& placement, Action done) {
    const FuncLogPrinter& log = State().interstitialLog.GetFuncPrinter("_ShowInterstitial");
    const std::string subject = "placement: " + placement;
    log.Begin(subject);
    // These users go on at once, with no prompt event, timer or lock.
    if (const bool hasNoAds = User::NoAds(); hasNoAds || AdsHelper::Interstitial::IsOnSkippedCheat()) {
        log.Stop((hasNoAds ? "Has No ads. " : "Is on skipped cheat. ") + subject);
        return Answer(done);
    }
    // The ad needs the memory that the content no one holds any more takes up.
    Engine::Current().Resources().ForgetUnused();
    AnalyticsSender::AdsInterstitialEvent().Prompt(placement);
    State()._doneCallback = std::move(done);
    // A timer left from an earlier request would take this one's `done` too early, as both use the
    // same slot.
    App::SwapCoroutine(State()._coTimeOut, Co_TimeOut());
    AdsHelper::Paused::SetLock(AdsInterstitial, true);

    log.Call("AdManager.ShowInterstitialByCondition");
    // `log` is itself a reference, so the closure refers to the printer and not to a local that is
    // gone when the ad ends.
    const auto complete = [&log, subject] {
        log.Callback("AdManager.ShowInterstitialByCondition");
        App::ReleaseCoroutine(State()._coTimeOut);
        log.End(subject);
        // The lock comes off before `done` runs: if `done` asked for another ad, a release
        // afterwards would remove that ad's lock.
        AdsHelper::Paused::SetLock(AdsInterstitial, false);
        Answer(std::exchange(State()._doneCallback, {}));
    };
    AdManager::ShowInterstitialByCondition(complete, placement);
}

void RequestRewardedVideo(const std::string& placement, std::function<void(bool)> done) {
    const FuncLogPrinter& log = State().rewardedLog.GetFuncPrinter("_ShowRewardedVideo");
    log.Begin("placement: " + placement);
    // User::NoAds is not asked here, so a user without interstitials can still earn rewards. The
    // cheat grants the reward without an ad.
    if (AdsHelper::RewardedVideo::IsOnSkippedCheat()) {
        log.Stop("Is on skipped cheat. placement: " + placement);
        return Answer(done, true);
    }
    log.Call("AdManager.ShowRewardedVideo");
    AdsHelper::Paused::SetLock(AdsRewardedVideo, true);
    const auto complete = [&log, placement, done = std::move(done)](Code code) {
        log.Callback("AdManager.ShowRewardedVideo", fmt::format("result: {}", EnumName(code)));
        log.End("placement: " + placement);
        AdsHelper::Paused::SetLock(AdsRewardedVideo, false);
        // A video closed without a reward (SUCCESS), a failed load and the 5 s timeout all reach
        // `done` as false.
        if (code == Code::REWARED) {
            User::SetIsRewardShown(true);
        } else {
            AnalyticsSender::AdsRewardedVideoEvent().FailedToShow(placement, EErrorFromType::Unknown, 0, "");
        }
        Answer(done, code == Code::REWARED);
    };
    AdManager::ShowRewardedVideo(complete, placement, true, kRewardedTimeOut);
}

}  // namespace

void AdsHelper::Banner::Load(EBannerPosition position) {
    // Raised by the request itself, so IsLoaded tells that Load was called, not that a banner has
    // arrived.
    if (std::exchange(State().isBannerLoaded, true)) return;
    State().bannerPosition = position;
    AdManager::LoadBanner(position == EBannerPosition::Bottom ? BannerPosiiton::BOTTOM : BannerPosiiton::TOP);
}

void AdsHelper::Banner::Show() {
    if (!IsLoaded()) return Log::Error("[AdsHelper_Banner.Show] 초기화 되지 않았습니다. 초기화를 먼저 진행하세요.");
    State().isBannerVisible = true;
    AdManager::ShowBanner();
}

void AdsHelper::Banner::Hide() {
    // Without a Show before it, Hide does not reach the ad manager.
    if (std::exchange(State().isBannerVisible, false)) AdManager::HideBanner();
}

bool AdsHelper::Banner::IsLoaded() {
    return State().isBannerLoaded;
}

bool AdsHelper::Banner::IsVisibled() {
    return State().isBannerVisible;
}

EBannerPosition AdsHelper::Banner::BannerPositionEnum() {
    return State().bannerPosition;
}

void AdsHelper::Interstitial::Show(EInterstitialPlacement placement, Action done) {
    const FuncLogPrinter& log = State().interstitialLog.GetFuncPrinter("Show");
    const std::string name(EnumName(placement));
    log.Begin("placement: " + name);
    RequestInterstitial(name, std::move(done));
    log.End("placement: " + name);
}

void AdsHelper::Interstitial::ShowWithProb(EInterstitialPlacement placement, std::string_view probKey, Action done) {
    const FuncLogPrinter& log = State().interstitialLog.GetFuncPrinter("ShowWithProb");
    const int chance = RemoteConfigToInt(probKey);
    const int draw = Random::Range(1, 100);
    log.Proc(fmt::format("prob: {},  rand: {}", chance, draw));
    // A chance of 30 lets a draw of 30 through and stops 31; 0 never shows an ad, as the draw
    // starts at 1. A lost draw still calls `done`, at once.
    if (chance >= draw) return RequestInterstitial(std::string(EnumName(placement)), std::move(done));
    log.Stop("prob < rand");
    Answer(done);
}

bool AdsHelper::Interstitial::IsAdReady() {
    return AdManager::IsInterstitialReady();
}

bool AdsHelper::Interstitial::HasNoAds() {
    return User::NoAds();
}

void AdsHelper::Interstitial::SetHasNoAds(bool value) {
    User::SetNoAds(value);
}

bool AdsHelper::Interstitial::IsOnSkippedCheat() {
    // Outside a development build the stored setting has no effect, even if it is 1.
    return BuildSetting::IS_DEV() && Prefs().GetInt(KEY_IS_SKIPPED_CHEAT) == 1;
}

void AdsHelper::RewardedVideo::Show(ERewardedPlacement placement, std::function<void(bool)> done) {
    ShowWithExt(placement, "", std::move(done));
}

void AdsHelper::RewardedVideo::ShowWithExt(ERewardedPlacement placement, std::string_view extInfo,
                                           std::function<void(bool)> done) {
    const FuncLogPrinter& log = State().rewardedLog.GetFuncPrinter("Show");
    log.Begin(fmt::format("placement: {}", EnumName(placement)));
    // Reported but not stopped: the request goes on under that name.
    if (placement == ERewardedPlacement::Unknown) log.Error("placement is unknown.");
    // Item_Money with an `extInfo` of "_2" is requested as "Item_Money_2".
    RequestRewardedVideo(fmt::format("{}{}", EnumName(placement), extInfo), std::move(done));
}

bool AdsHelper::RewardedVideo::IsAdReady() {
    return AdManager::IsRewardedAdReady();
}

bool AdsHelper::RewardedVideo::IsOnSkippedCheat() {
    return BuildSetting::IS_DEV() && Prefs().GetInt(KEY_IS_SKIPPED_CHEAT) == 1;
}

}  // namespace Tallowick::Orvane::Ads
