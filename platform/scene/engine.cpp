/*
 * Runs the app one frame at a time. `Step` advances the clock, takes in queued work and input,
 * then raises phases, runs hooks and resumes routines in a fixed order, and leaves object removal,
 * the preference commit and a scene change to the end. Pause requests and log entries from other
 * threads wait for a frame to pick them up. The destructor takes the scene down before the state
 * that its objects may still use.
 */
#include "platform/scene/engine.h"

#include "platform/scene/hook_runner.h"
#include "platform/scene/resources.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr double kCommitRetrySeconds = 2;

}  // namespace

std::vector<Path> ShippedContentFolders() {
    const Path home = Files::ProgramFolder().parent_path();
    return {home / "baked", home / "content"};
}

Engine::Engine(EngineOptions options)
    : dataFolder(std::filesystem::absolute(options.DataFolder)),
      dataFolderLock(dataFolder),
      logRelay([this](const LogEntry& entry) { RelayLogEntry(entry); }),
      clock(options.StartUtc),
      random(options.Seed),
      device(options.Device),
      preferences(dataFolder / "prefs.db"),
      resources(std::make_unique<Platform::Resources>(std::move(options.ContentFolders))),
      hooks(std::make_unique<HookRunner>()),
      routines(std::make_unique<RoutineRunner>(clock)),
      scene(std::make_unique<Platform::Scene>()) {
    if (current) throw Error("An engine is running already");
    current = this;
}

Engine::~Engine() {
    scene->DestroyEverything();
    resources->Forget();
    // The slot is cleared only after the state is gone, so a destructor can still reach its own
    // state and older ones. If it makes a new one, that joins `locals` and the loop destroys it
    // too.
    while (!locals.empty()) {
        auto [slot, state] = std::move(locals.back());
        locals.pop_back();
        state.reset();
        slots[slot] = nullptr;
    }
    preferences.Commit();
    Log::SetFilter(logFilterBefore);
    current = nullptr;
}

void Engine::Step(double realSeconds) {
    clock.Advance(realSeconds);
    mainThread->Drain();
    input.BeginFrame();
    On(Phase::Input).Raise();
    // The list is taken out first, so a pause asked for by one of these hooks waits for the next
    // frame.
    for (const bool paused : std::exchange(pauseChanges, {})) ChangePause(paused);
    RunFixedSteps();

    hooks->RunStart();
    hooks->RunUpdate();
    routines->Resume(ResumePoint::Update);
    On(Phase::Tweens).Raise();
    On(Phase::Navigation).Raise();
    On(Phase::Animation).Raise();
    hooks->RunStart();  // What this frame switched on is in its place before it is first drawn.
    hooks->RunLateUpdate();

    On(Phase::Cameras).Raise();
    On(Phase::Layout).Raise();
    On(Phase::Draw).Raise();

    routines->Resume(ResumePoint::EndOfFrame);
    scene->RemoveDestroyed();
    CommitPreferences();
    scene->ChangeIfAsked();
}

void Engine::Quit() {
    if (std::exchange(hasQuit, true)) return;
    ChangePause(true);
    scene->Broadcast([](Component& component) { component.OnQuit(); });
    Quitting.Raise();
    // Quit hooks may have changed preferences since the pause above flushed them.
    preferences.Flush();
    preferences.Commit();
}

void Engine::Adopt(std::size_t slot, std::shared_ptr<void> state) {
    // Slot numbers are counted across engines, so a new engine may meet a high one first. The gap
    // fills with nulls, which `Local` takes as not made yet.
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = state.get();
    locals.emplace_back(slot, std::move(state));
}

void Engine::RelayLogEntry(const LogEntry& entry) {
    if (std::this_thread::get_id() == mainThreadId) {
        Logged.Raise(entry);
    } else {
        // The entry is captured by value, since the reference need not outlive this call.
        mainThread->Post([this, entry] { Logged.Raise(entry); });
    }
}

void Engine::ChangePause(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    scene->Broadcast([&](Component& component) { component.OnPause(paused); });
    PauseChanged.Raise(paused);
    // An app in the background may be ended without another word.
    if (paused) {
        preferences.Flush();
        // Lifts any wait after a failed commit, so the one at the end of this frame goes ahead.
        nextCommitTime = 0;
    }
}

void Engine::RunFixedSteps() {
    // The remainder carries over: from zero, a frame of 0.05 s runs two steps and leaves about
    // 0.01 s for the next.
    for (unsimulatedTime += clock.Delta(); unsimulatedTime >= kFixedStep; unsimulatedTime -= kFixedStep) {
        fixedTime += kFixedStep;
        fixedUnscaledTime = clock.UnscaledTime();
        On(Phase::FixedStep).Raise();
        routines->Resume(ResumePoint::FixedStep);
    }
}

void Engine::CommitPreferences() {
    if (clock.RealTime() < nextCommitTime) return;
    if (!preferences.Commit()) nextCommitTime = clock.RealTime() + kCommitRetrySeconds;
}

}  // namespace Platform
