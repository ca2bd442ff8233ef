#pragma once

#include <functional>
#include <string>

namespace Playtest {

/// Takes the lines that tell the story of a run: each unlock, and each thing that the bot failed to do.
/// They stay out of the game's log, where the game itself would hear them.
using RemarkSink = std::function<void(const std::string&)>;

}  // namespace Playtest
