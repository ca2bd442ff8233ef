#include "game/core/managers/advertisement_manager.h"

#include "ads/ad_manager.h"
#include "ads/ads_helper.h"
#include "app/build_setting.h"
#include "app/purchases/payments.h"
#include "app/remote_config.h"
#include "foundation/collection_extensions.h"
#include "game/core/managers/custom_event_manager.h"
#include "game/core/managers/option_manager.h"
#include "game/core/managers/purchase_manager.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<AdvertisementManager> kAdvertisementManager;

using namespace Tallowick::Orvane::Ads;
using Tallowick::Statics::RemoteConfig;

constexpr std::string_view kFirstShownKey = "has_first_ads_shown";

bool HasNoAds() {
    return PurchaseManager::Instance()->HasNoAds();
}

/// No finger is on the screen, nor lifted in this frame.
bool IsScreenUntouched() {
    return CurrentInput().Touches().empty();
}

/// A missing record leaves `seconds` as it is; one that is no number makes it 0.
void ReadSeconds(std::string_view key, float& seconds) {
    if (const auto* record = Tallowick::Statics::DataBase::Get<RemoteConfig>(key)) {
        seconds = Tallowick::Util::CollectionExtensions::FloatValue(record->value);
    }
}

}  // namespace

void AdvertisementManager::OnStart() {
    ReadSeconds(RemoteConfig::IS_FS_INTERVAL, interval);
    ReadSeconds(RemoteConfig::IS_FS_PLAYTIME, playtimeForFirstAds);
    hasFirstAdsShown = Prefs().GetInt(kFirstShownKey) == 1;

    AdsHelper::Banner::Load(EBannerPosition::Bottom);
    if (HasNoAds()) {
        AdsHelper::Banner::Hide();
    } else {
        AdsHelper::Banner::Show();
    }
    StartRoutine(OfferNoAdsAtStart());
}

Routine AdvertisementManager::OfferNoAdsAtStart() {
    co_await Until([] { return Tallowick::Core::PaymentManager::InitializedIAP(); });
    co_await Seconds(1);
    if (!std::exchange(CustomEventManager::Instance()->ShowNoAdsPopup, true) && !HasNoAds()) OnOfferNoAds.Raise(true);
}

void AdvertisementManager::OnUpdate() {
    if (isShowingAds || HasNoAds()) return;
    const bool followsSuccess = std::exchange(DidGoodAction, false);
    if (CustomEventManager::Instance()->Stats().totalPlaytime < playtimeForFirstAds) return;

    adsPassed += Time::Delta();
    if (hasFirstAdsShown ? adsPassed >= interval : followsSuccess) {
        adsPassed = 0;
        StartRoutine(ShowInterstitialAd());
    }
}

Routine AdvertisementManager::ShowInterstitialAd() {
    if (Tallowick::BuildTools::BuildSetting::IS_DEV() && !OptionManager::Instance()->IsTestAds()) {
        Log::Info("AdsHelper.Interstitial.Show: Ads is not showing in test build when the option disabled.");
        co_return;
    }
    isShowingAds = true;
    co_await Until([] { return Tallowick::Ads::AdManager::IsIntervalOver() || HasNoAds(); });
    // Never under a finger: a walk goes on until the thumb lifts, and a tap is done with in the frame that it lifts,
    // which still lists it. Otherwise the card would take the tap or the walk for itself.
    co_await Until(&IsScreenUntouched);
    // The map may be gone by the time the ad is closed.
    AdsHelper::Interstitial::Show(EInterstitialPlacement::Unknown, [self = Ref(this)] {
        Prefs().SetInt(kFirstShownKey, 1);
        Prefs().Flush();
        if (self) self->FinishAttempt();
    });
}

void AdvertisementManager::FinishAttempt() {
    hasFirstAdsShown = true;
    DidGoodAction = false;
    isShowingAds = false;
    if (!HasNoAds()) OnOfferNoAds.Raise(false);
}

}  // namespace Tarnmoor
