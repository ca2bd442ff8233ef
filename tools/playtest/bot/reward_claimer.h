#pragma once

#include "tools/playtest/bot/finger.h"

namespace Playtest {

/// Claims the pass and the daily reward as a player does. When the pass widget shows its red dot, it opens the pass,
/// taps every reward that it can reach and closes it again; once a day it tries the daily reward's button, when there
/// is one, and claims the day.
class RewardClaimer {
public:
    /// True while a reward screen is open, so that the bot leaves it alone. It acts only when it looks around.
    bool Act(Finger& finger, bool isLookingAround);

private:
    /// Taps the next thing to do on the reward screen that is open: a claim, or else its close button. False when
    /// something covers them.
    static bool WorkOpenScreen(Finger& finger);
    /// Opens a reward screen that has something to claim. False when it tapped nothing.
    bool OpenScreen(Finger& finger);

    /// The pass as it stood when the bot last opened it: a pass with more levels than rewards keeps its red dot, so
    /// it is opened again only once a level or a claim has come since.
    std::pair<int, std::ptrdiff_t> lastPassVisit{-1, -1};
    int triedDailyOnDay = -1;  ///< Days since 1970, in the player's own time.
    bool isBusy = false;       ///< A reward screen was open at the last look around.
    bool isOpening = false;    ///< From a tap that opens a screen to the next look around.
};

}  // namespace Playtest
