#pragma once

#include "game/core/common.h"

namespace Tarnmoor {

/// Puts the banner under the map, and decides when to ask for an interstitial: none for a new player, the first
/// right after a success, and from then on at an interval.
class AdvertisementManager : public SingletonBase<AdvertisementManager> {
public:
    bool DidGoodAction = false;  ///< Set after an unlock or an upgrade; the next update clears it.
    /// The moment to offer the no-ads product: as a map starts, or after an interstitial.
    Event<bool /*isStart*/> OnOfferNoAds;

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine OfferNoAdsAtStart();
    Routine ShowInterstitialAd();
    void FinishAttempt();

    float playtimeForFirstAds = 900;  ///< Seconds of play before any interstitial.
    float interval = 120;             ///< Seconds between two.
    float adsPassed = 0;              ///< Seconds counted towards the next.
    bool hasFirstAdsShown = false;
    bool isShowingAds = false;
};

}  // namespace Tarnmoor
