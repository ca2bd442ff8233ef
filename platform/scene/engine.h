#pragma once

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/error.h"
#include "platform/base/event.h"
#include "platform/base/files.h"
#include "platform/base/names.h"
#include "platform/base/preferences.h"
#include "platform/base/random_generator.h"
#include "platform/scene/device.h"
#include "platform/scene/input.h"
#include "platform/scene/main_thread_queue.h"

namespace Platform {

class HookRunner;
class Resources;
class RoutineRunner;
class Scene;

/// The points of a frame at which the engine's other parts do their work, in the order they come.
/// Start and update hooks and routines run between `FixedStep` and `Tweens`, late hooks after `Animation`.
enum class Phase { Input, FixedStep, Tweens, Navigation, Animation, Cameras, Layout, Draw, Count };

/// The shipped content: the authored folder, and what the build baked. Both lie beside the program's folder.
std::vector<Path> ShippedContentFolders();

/// Everything that differs between two runs.
struct EngineOptions {
    Path DataFolder;                                             ///< Saves live here; it is made when missing.
    std::vector<Path> ContentFolders = ShippedContentFolders();  ///< A later folder overlays the earlier ones.
    std::uint64_t Seed = 1;
    DateTime StartUtc{2025, 3, 3, 9, 0, 0};
    Platform::Device Device;
};

/// One run of the app. There is at most one at a time, and all state of the framework and the game ends with it.
class Engine {
public:
    /// Seconds of game time from one physics step to the next.
    static constexpr float kFixedStep = 0.02f;

    /// Throws when another copy of the game uses the data folder.
    explicit Engine(EngineOptions options);
    /// Destroys every object. It does not pause or quit first: that is `Quit`.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool IsRunning() { return current != nullptr; }
    static Engine& Current() {
        if (!current) [[unlikely]]
            throw Error("No engine is running");
        return *current;
    }

    /// The running engine's one `State`, in place of a static variable. It is made on first use and destroyed after
    /// the scene's objects, the youngest first.
    template <class State>
    static State& Local() {
        const std::size_t slot = SlotOf<State>();
        Engine& engine = Current();
        if (slot >= engine.slots.size() || !engine.slots[slot]) [[unlikely]]
            engine.Adopt(slot, std::make_shared<State>());
        return *static_cast<State*>(engine.slots[slot]);
    }
    /// Puts `state`, which may be of a type derived from `State`, in place of the one that `Local` would make. This is
    /// how a real service takes the place of the desktop's stand-in. Throws once the engine has a `State`.
    template <class State>
    static void Provide(std::shared_ptr<State> state) {
        const std::size_t slot = SlotOf<State>();
        Engine& engine = Current();
        if (slot < engine.slots.size() && engine.slots[slot])
            throw Error("A {} is already in use, and cannot be replaced", TypeName<State>());
        engine.Adopt(slot, std::move(state));
    }

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);
    /// Raised once a frame (`FixedStep`: once a step) for the part of the engine that works in that phase.
    Event<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

    /// The app goes to the background or comes back; components hear of it in the next frame.
    void SetPaused(bool paused) { pauseChanges.push_back(paused); }
    bool IsPaused() const { return isPaused; }
    /// Asks whoever steps the engine to call `Quit` after this frame.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    /// Asks for the end, as `RequestQuit` does, of a run that cannot go on: whoever steps the engine tells the user
    /// `reason` and ends as a failure.
    void Fail(std::string reason) {
        failure = std::move(reason);
        RequestQuit();
    }
    /// Why the run cannot go on; empty while it can.
    const std::string& Failure() const { return failure; }
    /// Pauses, quits and saves, as a phone does before it ends an app.
    void Quit();

    const Path& DataFolder() const { return dataFolder; }
    Platform::Clock& Clock() { return clock; }
    /// Game seconds up to the last physics step, and the unscaled time of the frame that ran it.
    double FixedTime() const { return fixedTime; }
    double FixedUnscaledTime() const { return fixedUnscaledTime; }
    RandomGenerator& Random() { return random; }
    Platform::Device& Device() { return device; }
    Platform::Input& Input() { return input; }
    Platform::Preferences& Preferences() { return preferences; }
    /// Of the files that the game saves beside the preferences.
    FailureStreak& FileSaveFailures() { return fileSaveFailures; }
    Platform::Resources& Resources() { return *resources; }
    Platform::Scene& Scene() { return *scene; }
    HookRunner& Hooks() { return *hooks; }
    RoutineRunner& Routines() { return *routines; }
    std::shared_ptr<MainThreadQueue> MainThread() const { return mainThread; }

    Event<const LogEntry&> Logged;  ///< Every log entry; those of other threads come with the next frame.
    Event<bool> PauseChanged;       ///< `OnPause`, for what is not a component.
    Event<> Quitting;               ///< `OnQuit`, for what is not a component.

private:
    template <class State>
    static std::size_t SlotOf() {
        static const std::size_t slot = slotCount++;
        return slot;
    }
    void Adopt(std::size_t slot, std::shared_ptr<void> state);
    void RelayLogEntry(const LogEntry& entry);
    void ChangePause(bool paused);
    void RunFixedSteps();
    void CommitPreferences();

    static inline Engine* current = nullptr;
    static inline std::size_t slotCount = 0;

    Path dataFolder;
    FolderLock dataFolderLock;
    std::thread::id mainThreadId = std::this_thread::get_id();
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    LogListener logRelay;
    LogType logFilterBefore = Log::Filter();  ///< Put back at the end: the game's choice is for its own run.
    Platform::Clock clock;
    RandomGenerator random;
    Platform::Device device;
    Platform::Input input;
    Platform::Preferences preferences;
    FailureStreak fileSaveFailures;
    std::unique_ptr<Platform::Resources> resources;
    std::unique_ptr<HookRunner> hooks;
    std::unique_ptr<RoutineRunner> routines;
    std::unique_ptr<Platform::Scene> scene;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;

    std::vector<void*> slots;                                           ///< The locals by slot number.
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> locals;  ///< The same, owned, oldest first.

    std::vector<bool> pauseChanges;
    double unsimulatedTime = 0;  ///< Game seconds that the fixed steps have yet to cover.
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    double nextCommitTime = 0;  ///< Real seconds; after a failed commit the disk is left alone for a while.
    std::string failure;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool hasQuit = false;
};

}  // namespace Platform
