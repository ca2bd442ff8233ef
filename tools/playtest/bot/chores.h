#pragma once

#include "tools/playtest/bot/errand.h"

namespace Playtest {

/// All that the player could usefully do next in the open map, and what each is worth.
/// This is where the bot knows the game: a new kind of station needs a chore here, and nothing else.
std::vector<Errand> ListOpenErrands();

}  // namespace Playtest
