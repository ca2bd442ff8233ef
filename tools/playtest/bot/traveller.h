#pragma once

#include "tools/playtest/bot/finger.h"

namespace Tarnmoor {

class GameManager;

}  // namespace Tarnmoor

namespace Playtest {

/// The map that a player goes on to from a map with everything built: the first that the world map lets them enter
/// and that they have not yet visited. Nothing when there is none, or the open map is not finished.
std::optional<std::string> NextMap(const GameManager& hub);

/// Goes on to the next map as a player does: it opens the world map from its button and taps the next map's place,
/// once to look at it and once more to travel.
class Traveller {
public:
    /// True while it is on its way, so that the bot leaves the world map open. It acts only when it looks around.
    bool Act(Finger& finger, bool isLookingAround) const;
};

}  // namespace Playtest
