#pragma once

#include <string>

#include "platform/base/event.h"

namespace Platform {

/// The first two fill the screen. The others are views that lie over the game.
enum class AdFormat { Interstitial, Rewarded, Banner, Mrec, Count };

/// Where on the screen a banner or a medium rectangle lies.
enum class AdViewPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

/// What the mediation service knows of one ad.
struct AdInfo {
    std::string AdUnitId;
    std::string Placement;         ///< The game's name for the occasion.
    std::string NetworkName;       ///< The network that served it.
    std::string NetworkPlacement;  ///< That network's name for the ad unit.
    std::string WaterfallName;     ///< The list of networks that were asked.
    double Revenue = 0;            ///< US dollars for one impression.
};

/// Why an ad, a bid or the consent form could not be had.
struct AdError {
    int Code = 0;
    std::string Message;
};

/// All that can become of the ads of one format.
struct AdEvents {
    Event<const AdInfo&> Loaded, Clicked, RevenuePaid;
    Event<const AdInfo&, const AdError&> LoadFailed;

    // Full-screen ads only.
    Event<const AdInfo&> Displayed, Rewarded, Hidden;
    Event<const AdInfo&, const AdError&> DisplayFailed;

    // Views only.
    Event<const AdInfo&> Expanded, Collapsed;
};

}  // namespace Platform
