/*
 * Runs the loading screen as one routine: choose and fade a logo, fill a gauge, load the next
 * scene, then announce completion and destroy itself. It starts no services, but polls
 * `App::IsInitialized` while the gauge moves. `timer` drives the gauge and also limits how long
 * the screen waits for an interstitial. Completion is kept in `Engine::Local`, apart from this
 * object, so `IsDone` can still be asked after the loader is gone.
 */
#include "app/startup/loader.h"

#include <charconv>

#include "ads/ad_manager.h"
#include "ads/ad_test_ui.h"
#include "analytics/performance/performance_trace.h"
#include "analytics/startup_steps.h"
#include "app/app_state.h"
#include "app/build_setting.h"

namespace Tallowick::Core {
namespace {

const RegisterComponent<Loader> kLoader;

using BuildTools::BuildSetting;

constexpr const char* kTrace = "TW_Loader";
constexpr float kLogoSeconds = 1;
constexpr float kEmptyGaugeWidth = 15;
/// How much faster the gauge runs once nothing is left to wait for.
constexpr float kHurry = 5;

/// Whether the last number of a version is 0.
bool EndsInZero(std::string_view version) {
    // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole text is taken as
    // the number.
    const std::string_view last = version.substr(version.rfind('.') + 1);
    int number = -1;
    // The whole part has to be digits: "1.4.0" gives 0 and passes, "1.4.10" gives 10 and fails,
    // and "1.4.0b" stops before its end. An empty part, as in "1.4.", leaves `number` at -1 and
    // fails as well.
    return std::from_chars(last.begin(), last.end(), number).ptr == last.end() && number == 0;
}

}  // namespace

void Loader::LogoInfo::Describe(Fields& fields) {
    fields("_rtfSelf", _rtfSelf)("_animator", _animator)("_mainLogo", _mainLogo)("_subLogos", _subLogos);
}

void Loader::LogoLayout::Describe(Fields& fields) {
    fields("_canvasGroup", _canvasGroup)("_tallowick", _tallowick)("_partner", _partner);
}

void Loader::Describe(Fields& fields) {
    fields("_canvasScaler", _canvasScaler)("_bgRtf", _bgRtf)("_loadingGauge", _loadingGauge)("_bar", _bar);
    fields("_loadingMessage", _loadingMessage)("_loadingMessageSprites", _loadingMessageSprites);
    fields("_loadingMessageSprites_kr", _loadingMessageSprites_kr);
    fields("_loadingMessageSprites_jp", _loadingMessageSprites_jp);
    fields("_logoTallowickOnly", _logoTallowickOnly)("_logoWithParnter", _logoWithParnter);
}

void Loader::OnUpdate() {
    if (BuildSetting::IS_DEV() && CurrentInput().Touches().size() > 2) Ads::AdTestUI::Create();
}

// Reached through the `Destroy` at the end of `Co_Start`. A development build returns early, so it
// neither reports its version nor writes the closing log line.
void Loader::OnDestroy() {
    Log::Info("[Tallowick.Loader.OnDestroy] Begin");
    if (BuildSetting::IS_DEV()) return;
    if (!EndsInZero(App::AppFootTail())) AnalyticsSteps::ReportVersion("last_promo_fail");
    Log::Info("[Tallowick.Loader.OnDestroy] End");
}

Routine Loader::Co_Start() {
    PerformanceTrace::StartTrace(kTrace);
    Log::Info("[Tallowick.Loader.Start] Begin");
    // `Co_Loading` loads the next scene while the gauge is still running, so the loading screen
    // must survive that change.
    Object().KeepAcrossScenes();
    if (const Int2 screen = CurrentDevice().ScreenSize; screen.x > screen.y) LayOutForLandscape();

    co_await Co_ShowLogo(ChooseLogo());
    co_await Co_Loading();

    OnLoadComplete().Raise();
    Engine::Local<Status>().isDone = true;
    PerformanceTrace::StopTrace(kTrace);
    Object().Destroy();
    Log::Info("[Tallowick.Loader.Start] End");
}

// The background grows by 600 by 1200 units, the bleed counted twice for two opposite sides. In
// the partner layout the two logos move 50 units each in opposite directions along y; the layout
// with one logo stays as it is. The changes build on the current values, so a second call would
// add them again.
void Loader::LayOutForLandscape() {
    constexpr Vec2 kBleed{300, 600}, kLogoShift{0, 50};
    _canvasScaler->ReferenceSize = {1280, 720};
    _bgRtf->SetSize(_bgRtf->Size() + 2.0f * kBleed);
    UI::RectTransform& ours = *_logoWithParnter._tallowick._rtfSelf;
    UI::RectTransform& theirs = *_logoWithParnter._partner._rtfSelf;
    ours.SetAnchoredPosition(ours.AnchoredPosition() - kLogoShift);
    theirs.SetAnchoredPosition(theirs.AnchoredPosition() + kLogoShift);
}

const Loader::LogoLayout& Loader::ChooseLogo() {
    const std::string& path = BuildSetting::PartnerLogo();
    // An empty path and a picture that fails to load end the same way: our logo is shown alone.
    const Asset<Sprite> partnerLogo = path.empty() ? nullptr : TryLoadAsset<Sprite>(path);
    const LogoLayout& chosen = partnerLogo ? _logoWithParnter : _logoTallowickOnly;
    // Both layouts are set, whatever state they were authored in. The chosen one must start at
    // alpha 1, because `Co_ShowLogo` fades from there and would skip the fade at 0.
    for (const LogoLayout* layout : {&_logoTallowickOnly, &_logoWithParnter}) {
        layout->_canvasGroup->SetActive(layout == &chosen);
        layout->_canvasGroup->Alpha = layout == &chosen ? 1 : 0;
    }
    if (partnerLogo) {
        const auto show = [&](const Ref<UI::Image>& image) {
            // The sprite has to be set before the native size, which is taken from it.
            image->SetSprite(partnerLogo);
            image->SetNativeSize();
        };
        show(chosen._partner._mainLogo);
        std::ranges::for_each(chosen._partner._subLogos, show);
    }
    return chosen;
}

// The reference is held across many frames. That works because `ChooseLogo` returns a member of
// the loader and not a temporary.
Routine Loader::Co_ShowLogo(const LogoLayout& logo) {
    constexpr double kReportInterval = 5;
    co_await NextFrame();
    logo._tallowick._animator->Play("Logo");
    // The layout without a partner may have no second animator, while ours is required in both.
    if (logo._partner._animator) logo._partner._animator->Play("Logo");
    co_await Seconds(kLogoSeconds);

    // A fade that never ends means that somebody has stopped the time.
    double nextReport = Time::Unscaled();
    // Takes one second of game time from alpha 1. The report runs on unscaled time, as a scaled
    // clock would stand still together with the fade; the first line is written at once and the
    // next ones at intervals of five seconds.
    while (logo._canvasGroup->Alpha > 0) {
        if (Time::Unscaled() >= nextReport) {
            Log::Info("[Tallowick.Loader.Co_Loading.DirectingWhile] timescale: {0}", Time::Scale());
            nextReport += kReportInterval;
        }
        logo._canvasGroup->Alpha = Clamp01(logo._canvasGroup->Alpha - Time::Delta());
        co_await NextFrame();
    }
}

Routine Loader::Co_Loading() {
    _bar->SetActive(true);
    // Must be read before the first `AdvanceGauge`, which overwrites the gauge's size. Passing 0
    // then draws the empty gauge without using up time.
    fullGaugeSize = _loadingGauge->Size();
    AdvanceGauge(0);
    ShowMessage();
    // A startup longer than five seconds takes `timer` below zero. The gauge then stays full, and
    // both loops further down are skipped.
    while (!App::IsInitialized()) {
        AdvanceGauge(Time::Delta());
        co_await NextFrame();
    }

    CurrentScene().Load(NextSceneIdx);
    Log::Info("[Tallowick.Loader.CO_Loading] Proc. AD_MONETIZATION");
    // An interstitial is awaited only for as long as the gauge still has to run, so a slow ad does
    // not lengthen the loading screen.
    while (timer > 0 && !Ads::AdManager::IsInterstitialReady()) {
        AdvanceGauge(Time::Delta());
        co_await NextFrame();
    }
    // If startup took 2 seconds and an ad was ready at once, the remaining 3 seconds pass in about
    // 0.6.
    while (timer > 0) {
        AdvanceGauge(kHurry * Time::Delta());
        co_await NextFrame();
    }
    co_await NextFrame();
}

void Loader::ShowMessage() {
    const SystemLanguage language = App::Language();
    const std::vector<Asset<Sprite>>& pictures = language == SystemLanguage::Japanese ? _loadingMessageSprites_jp
                                                 : language == SystemLanguage::Korean ? _loadingMessageSprites_kr
                                                                                      : _loadingMessageSprites;
    const int count = static_cast<int>(pictures.size());
    // The upper bound has to be exclusive, since the result is used as an index. An empty list
    // gives no picture, and the next line then hides the message.
    _loadingMessage->SetSprite(count > 0 ? pictures[Random::Range(0, count)] : nullptr);
    _loadingMessage->SetActive(_loadingMessage->GetSprite() != nullptr);
}

void Loader::AdvanceGauge(float seconds) {
    timer -= seconds;
    // After 2 of the 5 seconds `timer` is 3 and the fraction 0.4, so a gauge authored 515 wide is
    // drawn at 15 + 0.4 * 500 = 215. The clamp holds it at full width once `timer` is negative.
    const float fraction = Clamp01(1 - timer / kGaugeSeconds);
    _loadingGauge->SetSize({std::lerp(kEmptyGaugeWidth, fullGaugeSize.x, fraction), fullGaugeSize.y});
}

}  // namespace Tallowick::Core
