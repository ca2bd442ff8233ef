#pragma once

#include "platform/scene/engine.h"

/// The start-up that the game and the tools that play it have in common.
namespace Platform {

/// What a command line can say about a run.
struct LaunchOptions {
    Path DataFolder;  ///< Empty for the user's own.
    std::optional<Int2> ScreenSize;
    std::vector<Path> Overlays;  ///< Later ones win.

    /// Throws when an overlay is no folder.
    EngineOptions ForEngine() const;
};

/// Reads "540x960". Throws when it is not a size that can be drawn.
Int2 ParseScreenSize(std::string_view text);

/// Opens the first scene of the scene list in the running engine. Throws when it cannot.
void OpenFirstScene();

}  // namespace Platform
