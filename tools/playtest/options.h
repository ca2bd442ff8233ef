#pragma once

#include <limits>

#include "platform/host/launch.h"

namespace Playtest {

using namespace Platform;

/// What one run is asked to do.
struct Options {
    static constexpr int kAllUnlocks = std::numeric_limits<int>::max();

    LaunchOptions Launch;
    std::uint64_t Seed = 1;
    std::string Map;                     ///< Opened in place of the last map played; empty for that one.
    std::optional<int> Unlocks;          ///< It ends when the open map has so many.
    std::optional<double> Seconds;       ///< It ends after so much game time.
    double GiveUpSeconds = 4 * 60 * 60;  ///< In place of `Seconds`, when that is not given.
    bool IsIdle = false;                 ///< The bot only closes what pops up.
    bool IsTravelling = false;           ///< On a finished map, the bot goes on to the next; `Unlocks` count there.
    Path Screenshot;                     ///< Where the last frame goes; empty for nowhere.
};

/// Reads "12" or "all". Throws for anything else.
int ParseUnlocks(std::string_view text);
/// Reads a whole number that fits the seed. Throws for anything else: a sign, a fraction, an exponent, too many digits.
std::uint64_t ParseSeed(std::string_view text);

}  // namespace Playtest
