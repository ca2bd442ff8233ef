#pragma once

#include "platform/host/launch.h"

namespace Platform {

/// Runs the game in a window until it quits. Throws when it cannot start.
void RunInWindow(const std::string& title, const LaunchOptions& launch);

}  // namespace Platform
