#pragma once

#include "tools/playtest/bot/errand.h"

namespace Playtest {

/// All that the player could usefully do next in the open map, and what each is worth. `saving` is money kept back
/// from the next unlock, for something that is worth buying first.
/// This is where the bot knows the game: a new kind of station needs a chore here, and nothing else.
std::vector<Errand> ListOpenErrands(std::int64_t saving = 0);

}  // namespace Playtest
