#pragma once

#include "platform/host/launch.h"

namespace Platform {

/// Runs the game in a window until it quits. Throws when it cannot start, and when the game finds that it cannot go on.
void RunInWindow(const std::string& title, const LaunchOptions& launch);

}  // namespace Platform
