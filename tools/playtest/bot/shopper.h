#pragma once

#include "tools/playtest/bot/errand.h"
#include "tools/playtest/bot/finger.h"
#include "tools/playtest/bot/pace.h"

namespace Tarnmoor {

class UIPopupAds;
class UIPopupUpgradeFood;
class UIViewMain;

}  // namespace Tarnmoor

namespace Playtest {

/// Spends what the café can spare on upgrades and menu tiers, and takes what pick-ups offer, by tapping as a person
/// does: it opens a list from its button on the main view, buys there what it can afford, and closes it again.
/// It keeps back part of what the next unlock needs. A staff level it buys as a player would, when it pays for itself:
/// when that staff cannot keep up with their work, the map has enough left to earn it back, and the next unlock does
/// not wait long for it. Its purchases are not remarked on, since they are no part of the story of the unlocks.
class Shopper {
public:
    /// To be called before every frame. True while one of its screens is open, which nothing else is to touch.
    bool Act(Finger& finger, bool isLookingAround);
    /// The price of the staff level that it would buy before the next unlock; 0 when there is none.
    std::int64_t Saving() const;

private:
    /// Taps the free try, or else the video.
    bool TakeOffer(Finger& finger, const UIPopupAds& offer);
    /// Buys one thing in the open list, or closes it when nothing more is to be had.
    template <class Popup>
    bool Shop(Finger& finger, const Popup& popup);
    bool ShopMenu(Finger& finger, const UIPopupUpgradeFood& menu);
    /// Opens the list in which something can be afforded.
    bool OpenList(Finger& finger, const UIViewMain& view);
    /// Whether the next level of the stat is worth its price now.
    bool IsWorthBuying(StatType stat) const;
    /// Whether the next level of a staff stat would pay for itself, once the money is there.
    bool PaysForItself(StatType stat) const;
    template <class Popup>
    bool HasUpgradeForSale(const Popup& popup) const;

    Pace pace;
    double quietUntil = 0;  ///< Game seconds; once it has closed a list, it leaves the lists alone for a while.
};

/// Errands to the pick-ups that float in the café: the player stands still on one to see its offer.
void AddPickUpErrands(std::vector<Errand>& errands);

}  // namespace Playtest
