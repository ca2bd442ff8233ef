#pragma once

#include "platform/host/launch.h"

namespace Playtest {

using namespace Platform;

/// The maps of the game, in the order of the scene list.
std::vector<std::string> Maps();

/// Writes saves into the launch's data folder in which every map has everything built and `money` to spend, and may
/// be travelled to, as they are for a player who has finished the game.
void SaveFinishedGame(const LaunchOptions& launch, std::int64_t money);

}  // namespace Playtest
