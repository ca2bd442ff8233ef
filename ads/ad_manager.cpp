/*
 * Passes ad requests on to one adapter, owned by a manager component that lives through scene
 * changes. `Init` must come first, since `CurrentAdapter` is null until it has run. Requests for
 * full-screen ads take a detour: the caller's callback is kept in the shared `Status`, and the
 * adapter gets a small relay that only notes the result there. `OnUpdate` then brings the two
 * together and answers the caller. Banner and MREC calls go straight to the adapter.
 */
#include "ads/ad_manager.h"

#include "ads/adapters/mediation_adapter.h"

namespace Tallowick::Ads {
namespace {

const RegisterComponent<AdManager> kAdManager;

// The application id is appended as it stands, so this has to end with the `=` of the query.
constexpr std::string_view kStorePage = "https://store.example.com/store/apps/details?id=";

}  // namespace

// A repeated call creates nothing but still answers `done`.
void AdManager::Init(const Action& done) {
    Log::Info("[Tallowick.Admanager.Init] Begin");
    if (State().singleton) {
        Log::Info("[Tallowick.Admanager.Init] Stop. already inited");
    } else {
        CreateManager();
    }
    Answer(done);
}

void AdManager::CreateManager() {
    const Ref<AdManager> manager = CurrentScene().Create("AdManager")->AddComponent<AdManager>();
    // Set only after `AddComponent`: an `OnCreate` that runs inside that call finds no singleton
    // yet and lets the new object live.
    State().singleton = manager;
    manager->_adapter = std::make_unique<Adapter::MediationAdapter>();
    InAppBidding::Current().SetApplicationInfo(fmt::format("{}{}", kStorePage, CurrentDevice().AppId));
    State().Enable = true;
    manager->_adapter->Init();
    // The answers come from this object's `OnUpdate`, so they would stop if it went away with its
    // scene.
    manager->Object().KeepAcrossScenes();
}

Adapter::IAdapter* AdManager::CurrentAdapter() {
    return State().singleton ? State().singleton->_adapter.get() : nullptr;
}

void AdManager::OnCreate() {
    // A second manager destroys its whole object and leaves the first in charge.
    if (State().singleton && State().singleton != Ref(this)) Object().Destroy();
}

// Result and callback are both taken out before the call, so a callback may ask for the next ad at
// once without its new request being wiped afterwards.
void AdManager::OnUpdate() {
    if (const std::optional<Code> code = std::exchange(State()._callbackResult_RV, {})) {
        Log::Info("[Tallowick.Admanager.InvokeCallback_ShowRewardedVideo] BEGIN | code: {}", EnumName(*code));
        Answer(std::exchange(State()._callback_RV, {}), *code);
        Log::Info("[Tallowick.Admanager.InvokeCallback_ShowRewardedVideo] PROC | code: {},  proc 3", EnumName(*code));
    }
    if (const std::optional<bool> wasShown = std::exchange(State()._callbackResult_IS, {})) {
        Answer(std::exchange(State()._callback_IS, {}), *wasShown);
    }
}

void AdManager::OnPause(bool isPaused) {
    if (_adapter) _adapter->OnPause(isPaused);
}

bool AdManager::IsRewardedAdReady() {
    return CurrentAdapter() && Enable() && CurrentAdapter()->IsRewardedVideoReady();
}

void AdManager::ShowRewardedVideo(RewardedCallback callback, const std::string& placement, bool waitUntilLoaded,
                                  float timeOut) {
    Log::Info("[Tallowick.Admanager.ShowRewardedVideo] BEGIN | placement: {}", placement);
    if (!CurrentAdapter() || !Enable()) {
        Log::Info("[Tallowick.Admanager.ShowRewardedVideo] STOP | placement: {}, {}", placement,
                  CurrentAdapter() ? "false == enable" : "error singleton");
        return Answer(callback, Code::FAIL);
    }
    // Stored before the adapter is called, because the adapter may run the relay inside that call.
    State()._callback_RV = std::move(callback);
    const auto relay = [](Code code) { State()._callbackResult_RV = code; };
    CurrentAdapter()->ShowRewardedVideo(relay, placement, waitUntilLoaded, timeOut);
    Log::Info("[Tallowick.Admanager.ShowRewardedVideo] END | placement: {}", placement);
}

// Leaves `Enable` out, so true here does not promise that `ShowInterstitial` will accept.
bool AdManager::IsInterstitialReady() {
    return CurrentAdapter() && CurrentAdapter()->IsInterstitialReady();
}

void AdManager::LoadInterstitial() {
    if (CurrentAdapter()) CurrentAdapter()->LoadInterstitial();
}

void AdManager::ShowInterstitial(InterstitialCallback callback, const std::string& interstitialPlacement,
                                 bool waitUntilLoaded, float /*timeOut*/) {
    if (!CurrentAdapter() || !Enable()) return Answer(callback, false);
    State()._callback_IS = std::move(callback);
    const auto relay = [](bool wasShown) { State()._callbackResult_IS = wasShown; };
    CurrentAdapter()->ShowInterstitial(relay, interstitialPlacement, waitUntilLoaded, kInterstitialTimeOut);
}

void AdManager::CancelInterstitial() {
    if (CurrentAdapter()) CurrentAdapter()->CancelInterstitial();
}

void AdManager::HideInterstitial() {
    if (CurrentAdapter()) CurrentAdapter()->HideInterstitial();
}

void AdManager::LoadBanner(BannerPosiiton position, std::optional<float> bannerWidth) {
    if (Enable() && CurrentAdapter()) CurrentAdapter()->LoadBanner(position, bannerWidth);
}

void AdManager::ShowBanner() {
    Log::Info("[TW.AdManager.ShowBanner] BEGIN");
    if (!Enable() || IsVisibleBanner()) {
        return Log::Info("[TW.AdManager.ShowBanner] STOP | enable: {},  IsVisibleBanner: {}", Enable(),
                         IsVisibleBanner());
    }
    // Notes what was asked for, without waiting for the adapter to report a banner on the screen.
    State().IsVisibleBanner = true;
    if (CurrentAdapter()) CurrentAdapter()->ShowBanner();
    Log::Info("[TW.AdManager.ShowBanner] END");
}

// Does not look at `Enable`, so a visible banner can be taken down whatever its value.
void AdManager::HideBanner() {
    Log::Info("[TW.AdManager.HideBanner] BEGIN");
    if (!IsVisibleBanner()) return Log::Info("[TW.AdManager.HideBanner] STOP | false == IsVisibleBanner");
    State().IsVisibleBanner = false;
    if (CurrentAdapter()) CurrentAdapter()->HideBanner();
    Log::Info("[TW.AdManager.HideBanner] END");
}

bool AdManager::IsMRECReady() {
    return CurrentAdapter() && CurrentAdapter()->IsMRECReady();
}

void AdManager::ShowMREC() {
    if (CurrentAdapter()) CurrentAdapter()->ShowMREC();
}

void AdManager::HideMREC() {
    if (CurrentAdapter()) CurrentAdapter()->HideMREC();
}

}  // namespace Tallowick::Ads
