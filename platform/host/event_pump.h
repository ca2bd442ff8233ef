#pragma once

#include "platform/host/window.h"
#include "platform/scene/engine.h"

union SDL_Event;

namespace Platform {

/// Passes what happens to the window on to the engine: input, pauses and the request to quit.
class EventPump {
public:
    EventPump(const Window& window, Engine& engine) : window(window), engine(engine) {}

    /// Handles the events that have come in.
    void Drain();
    /// Sleeps until the window is shown again or the game is told to quit.
    void WaitWhileMinimised();
    bool IsMinimised() const { return isMinimised; }

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleButton(const SDL_Event& event);
    void SetMinimised(bool minimised);
    void SetKey(Key key, bool isDown);

    const Window& window;
    Engine& engine;
    bool isMinimised = false;
};

}  // namespace Platform
