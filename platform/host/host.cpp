/*
 * Starts the engine and its window, then runs frames until the engine is told to quit. Each frame
 * takes in events, brings window and device into line, steps the engine by the real time that has
 * passed, and then either shows the result or sleeps while minimised. Whatever failure the engine
 * has recorded is thrown once the loop is over.
 */
#include "platform/host/host.h"

#include "platform/audio/audio_output.h"
#include "platform/host/desktop.h"
#include "platform/host/event_pump.h"
#include "platform/host/frame_pacer.h"
#include "platform/render/renderer.h"
#include "platform/services/phone_services.h"

namespace Platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

EngineOptions OptionsForThisMachine(const LaunchOptions& launch) {
    EngineOptions options = launch.ForEngine();
    options.StartUtc = Desktop::UtcNow();
    // The start time doubles as the seed, so runs started at different ticks get different seeds.
    options.Seed = static_cast<std::uint64_t>(options.StartUtc.Ticks());
    options.Device.Language = Desktop::Language();
    return options;
}

void RunFrames(Window& window, Engine& engine) {
    EventPump events(window, engine);
    SteadyClock::time_point lastFrame = SteadyClock::now();
    FramePacer pacer(lastFrame);
    while (!engine.IsQuitRequested()) {
        events.Drain();
        window.Synchronise(engine.Device());

        const SteadyClock::time_point now = SteadyClock::now();
        // The exchange moves `lastFrame` on in the same expression, so no time between two steps
        // is lost or counted twice.
        const double seconds = std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
        // The user may set the clock, and the machine may sleep. The step adds its own seconds.
        engine.Clock().SetCalendar(Desktop::UtcNow() - SpanOfSeconds(seconds), Desktop::UtcOffset());
        engine.Step(seconds);

        if (events.IsMinimised()) {
            events.WaitWhileMinimised();
        } else {
            window.Present();
            // A target of 0 or less means the display's own rate. At 60 the next frame is due 16.7
            // ms after the last due time, or at once if that has passed.
            const int rate = engine.Device().TargetFrameRate;
            std::this_thread::sleep_until(pacer.NextFrame(SteadyClock::now(), rate > 0 ? rate : window.RefreshRate()));
        }
    }
}

}  // namespace

void RunInWindow(const std::string& title, const LaunchOptions& launch) {
    // The window outlives the engine that draws into it, but a second copy of the game stops before it opens one.
    std::optional<Window> window;
    Engine engine(OptionsForThisMachine(launch));
    window.emplace(title, launch.ScreenSize);
    // Size and calendar are set before the first scene opens, so that it starts with the real
    // ones.
    window->Synchronise(engine.Device());
    engine.Clock().SetCalendar(Desktop::UtcNow(), Desktop::UtcOffset());
    Renderer::StartInWindow();
    OpenAudioDevice();
    UrlOpener::Current().Browser = &Desktop::OpenInBrowser;

    OpenFirstScene();
    RunFrames(*window, engine);
    engine.Quit();
    if (!engine.Failure().empty()) throw Error("{}", engine.Failure());
}

}  // namespace Platform
