/*
 * Runs the game engine at a fixed 60 frames per game second, with a bot playing and an observer
 * taking notes. The constructor carries the game through its loading screen, Play repeats Step
 * until a limit or a quit request, and Finish closes the engine and makes the report. Game time is
 * derived from `frameCount` alone, so it does not depend on how fast the machine runs the frames.
 */
#include "tools/playtest/playthrough.h"

#include "app/startup/loader.h"
#include "game/core/progression/game_manager.h"
#include "game/screens/world_map/ui_popup_world_map.h"
#include "platform/render/image.h"

namespace Playtest {
namespace {

constexpr double kStartUpLimit = 120;  ///< Seconds.

/// The calendar is left at the engine's fixed date.
EngineOptions ForEngine(const Options& options) {
    EngineOptions engine = options.Launch.ForEngine();
    engine.Seed = options.Seed;
    return engine;
}

/// "1:02:03"
std::string AsClock(double time) {
    // Fractions of a second are cut off: 3723.9 gives 1:02:03. Hours are not wrapped into days.
    const auto seconds = static_cast<std::int64_t>(time);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// The members start in the order of their declaration, so errors logged while the engine starts
// are already counted. The remark and the counter capture `this`, so the object has to stay where
// it was built.
Playthrough::Playthrough(Options asked, RemarkSink sink)
    : options(std::move(asked)),
      remark([this, sink = std::move(sink)](const std::string& line) { sink(AsClock(Elapsed()) + " " + line); }),
      errorCounter([this](const LogEntry& entry) { errorCount += entry.Type >= LogType::Error ? 1 : 0; }),
      engine(ForEngine(options)),
      observer(remark),
      bot(options.IsIdle ? Bot::Mode::Idle : Bot::Mode::Working, options.IsTravelling, remark) {
    if (!options.Map.empty()) {
        // The prefix refuses scenes that are listed but are not maps.
        if (!options.Map.starts_with("Map_") || std::ranges::count(Scene::List(), options.Map) == 0)
            throw Error("\"{}\" is not a map of the game", options.Map);
        // The game opens the last map played, as it does for a player who comes back.
        Prefs().SetString(UIPopupWorldMap::LastMapKey(), options.Map);
    }
    OpenFirstScene();
    // The loading screen is not part of the play.
    if (!CurrentScene().FindFirst<Tallowick::Core::Loader>()) return;
    // These frames bypass Step, so `frameCount` stays 0 and the run's clock starts with the map.
    while (!GameManager::Instance() && !engine.IsQuitRequested()) {
        if (Time::Real() > kStartUpLimit) throw Error("No map has opened");
        bot.Act();
        engine.Step(1.0 / kFramesPerSecond);
    }
    // A quit request also ends the loop, so a failure is told apart from an ordinary quit here.
    if (!engine.Failure().empty()) throw Error("{}", engine.Failure());
}

Report Playthrough::Play() {
    // A map restores its unlocks in its first frame, so there is always one.
    do {
        Step();
    } while (!IsOver());
    return Finish();
}

void Playthrough::Act() {
    // The map restores its unlocks in the first frame, so the bot waits until that has run.
    if (frameCount > 0) bot.Act();
}

void Playthrough::RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    engine.Step(1.0 / kFramesPerSecond);
    const auto cost = std::chrono::steady_clock::now() - start;
    // Counted before the look, so that the observer gets the time at the frame's end: 1/60 s for
    // the first one. The cost covers the engine's step alone.
    ++frameCount;
    observer.Look(Elapsed(), cost);
}

bool Playthrough::IsOver() const {
    return HasReachedUnlocks() || Elapsed() >= options.Seconds.value_or(options.GiveUpSeconds) ||
           engine.IsQuitRequested();
}

Report Playthrough::Finish() {
    // Settled before the quit, while the map can still be asked for its unlocks.
    const bool isShort = options.Unlocks && !HasReachedUnlocks();
    if (isShort || (!options.Unlocks && !options.Seconds)) remark("Giving up. " + bot.Status());

    const bool wantsScreenshot = !options.Screenshot.empty();
    const std::optional<FrameStats> lastFrame = wantsScreenshot ? TakeScreenshot() : std::nullopt;
    engine.Quit();
    // Counted after the last save, which the quit makes.
    const bool isSaved = engine.Preferences().FailureCount() == 0;
    if (!isSaved) remark("Progress could not be saved");

    Report report = observer.Summarise();
    // Read after the quit, so that errors logged while the game closes count too. They do not
    // affect `IsSuccess`.
    report.Errors = errorCount;
    report.LastFrame = lastFrame;
    report.IsSuccess = !isShort && lastFrame.has_value() == wantsScreenshot && isSaved;
    return report;
}

bool Playthrough::HasReachedUnlocks() const {
    const Ref<GameManager> map = options.Unlocks ? GameManager::Instance() : nullptr;
    // A travelling bot has not reached its goal while another map follows, however many unlocks
    // this one has.
    if (!map || (options.IsTravelling && NextMap(*map))) return false;
    // "All" is the largest int, which no unlock count would reach, so the map itself is asked.
    return options.Unlocks == Options::kAllUnlocks ? map->IsAllUnlocked() : map->UnlockCount() >= options.Unlocks;
}

std::optional<FrameStats> Playthrough::TakeScreenshot() const {
    std::optional<FrameStats> stats;
    Guarded([&] {
        Renderer& renderer = Renderer::StartOffscreen();
        renderer.Screenshot().SavePng(options.Screenshot);
        // Set last, so that a failure to draw or save leaves it empty, which Finish takes as a
        // missing screenshot.
        stats = renderer.Stats();
    });
    return stats;
}

}  // namespace Playtest
