/*
 * Decides whether a return to the app earns an app-open ad. Init creates the controller that hears
 * pauses, which then compares the time away with `Interval` and respects the locks that SetLock
 * keeps. All of them share one Absence.
 */
#include "ads/ads_helper.h"
#include "ads/common.h"
#include "ads/idle_ad_managers.h"

namespace Tallowick::Orvane::Ads {
namespace {

using namespace Tallowick::Ads;

struct Absence {
    int _lockPlacements = 0;  ///< `ELockPlacement` flags.
    bool IsInited = false;
    bool IsEnabled = false;
    DateTime LastTimePaused = Time::LocalNow();
    DateTime LastTimeShown = Time::LocalNow();
    float Interval = 5;  ///< The least seconds away that earn an ad.
};

Absence& State() {
    return Engine::Local<Absence>();
}

/// Asks for the ad when the app comes back.
class PausedAdController final : public Component {
public:
    void OnPause(bool isPaused) override {
        if (User::NoAds()) return;
        if (isPaused) {
            State().LastTimePaused = Time::LocalNow();
        } else if (SecondsSince(State().LastTimePaused) >= State().Interval && !AdsHelper::Paused::IsLocked()) {
            AppOpenAdManager::Instance().ShowAdIfAvailable();
            State().LastTimeShown = Time::LocalNow();
        }
    }
};

}  // namespace

void AdsHelper::Paused::Init() {
    // Raised before the configuration is read, so a later Init does not read it again, even if the
    // first left the ad off.
    if (std::exchange(State().IsInited, true)) return;
    State().IsEnabled = RemoteConfigToInt(RemoteConfig::PD_ON) == 1 && !User::NoAds();
    if (!IsEnabled()) return;
    if (DataBase::ContainsKey<RemoteConfig>(RemoteConfig::PD_INTERVAL)) {
        State().Interval = Util::StringExtension::RemoteConfigToFloat(RemoteConfig::PD_INTERVAL);
    }
    CurrentScene().Create("PausedAd")->AddComponent<PausedAdController>()->Object().KeepAcrossScenes();
}

bool AdsHelper::Paused::IsEnabled() {
    return State().IsEnabled;
}

void AdsHelper::Paused::SetLock(ELockPlacement placement, bool lockStatus) {
    const int flag = static_cast<int>(placement);
    int& locks = State()._lockPlacements;
    // Locks are flags, not counts: one release undoes repeated sets. With 1 and 2 set the value is
    // 3; releasing 1 leaves 2, and the ad stays locked.
    locks = lockStatus ? locks | flag : locks & ~flag;
    // The release of the last lock counts as an ad just shown.
    if (!lockStatus && !IsLocked()) State().LastTimeShown = Time::LocalNow();
}

bool AdsHelper::Paused::IsLocked() {
    return State()._lockPlacements != 0;
}

DateTime AdsHelper::Paused::LastTimeShown() {
    return State().LastTimeShown;
}

}  // namespace Tallowick::Orvane::Ads
