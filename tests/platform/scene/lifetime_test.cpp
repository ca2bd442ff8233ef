/*
 * Checks when the engine calls the hooks of components, and what outlives an object, a scene or
 * the engine itself. Probes write a line for each hook into a Diary that belongs to the running
 * engine; a test can attach a reaction to a line, which lets it act from inside that very hook.
 * Most tests open the same three probes, step the engine and compare the diary. A relaunch brings
 * a fresh diary, so reactions must be set after it and before the hook they wait for.
 */
#include <thread>

#include "platform/scene/object_pool.h"
#include "platform/scene/routine_runner.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the probes of the running engine have lived through.
struct Diary {
    std::vector<std::string> Lines;
    std::map<std::string, std::function<void(Component&)>> Reactions;  ///< By line; each happens once.

    void Note(Component& probe, std::string_view what) {
        Lines.push_back(fmt::format("{} {}", probe.Name(), what));
        // The reaction is taken out of the map before it runs. It may therefore cause the same
        // line again without repeating itself, and may register new reactions while it is running.
        if (const auto reaction = Reactions.extract(Lines.back())) reaction.mapped()(probe);
    }
};

class Probe : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }

    // Looks the diary up on each call rather than keeping a reference, since a new engine has a
    // new one.
    void Note(std::string_view what) { Engine::Local<Diary>().Note(*this, what); }
    // Has no end of its own: it runs until it is stopped or its object goes. The first line comes
    // a frame after the start.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            Note("routine");
        }
    }
};

const RegisterComponent<Probe> kProbe;
// Which hooks a type overrides is known at compile time; the probe has a late update but no
// trigger hook.
static_assert(kComponentType<Probe>.HasLateUpdate && !kComponentType<Probe>.HasTriggerStay);

class LifetimeTest : public EngineTest {
protected:
    /// A, its child B, and C.
    void OpenProbes() {
        OpenScene(
            R"([{"name": "A", "components": {"Probe": {}}, "children": [{"name": "B", "components": {"Probe": {}}}]},
                      {"name": "C", "components": {"Probe": {}}}])");
    }
    // The line is the object's name and the event, such as "B update". A second reaction for the
    // same line replaces the first.
    static void When(const std::string& line, std::function<void(Component&)> reaction) {
        Engine::Local<Diary>().Reactions[line] = std::move(reaction);
    }
    // Empties the diary, so that the next call returns just what has happened since.
    static std::string TakeDiary() {
        return fmt::to_string(fmt::join(std::exchange(Engine::Local<Diary>().Lines, {}), ", "));
    }
};

TEST_F(LifetimeTest, AFrameRunsItsPartsInOrder) {
    const Ref<Probe> probe = Spawn<Probe>();
    probe->Object().Name = "P";
    probe->StartRoutine(probe->Tick());
    for (const auto& phase : kEnumMembers<Phase>) {
        // The member pairs a phase with its name, which becomes the line. Count is left out
        // because it is not a phase to subscribe to.
        if (phase.first != Phase::Count) App->On(phase.first).Subscribe(probe, [=] { probe->Note(phase.second); });
    }
    When("P update", [](Component& self) {
        // The probe is passed as a parameter, not captured: a coroutine keeps its parameters, but
        // the lambda object and its captures would be gone by the time it resumes.
        self.StartRoutine([](Probe& p) -> Routine {
            co_await EndOfFrame();
            p.Note("end");
            p.Object().Destroy();
        }(static_cast<Probe&>(self)));
    });
    // Drops the lines from spawning, which still carry the old name.
    TakeDiary();
    App->SetPaused(true);
    // The 0.05 seconds hold two fixed steps. Pausing adds its own line, but the rest of the frame
    // still runs.
    App->Step(0.05);

    EXPECT_EQ(TakeDiary(),
              "P Input, P pause, P FixedStep, P FixedStep, P start, P update, P routine, P Tweens, P Navigation, "
              "P Animation, P late, P Cameras, P Layout, P Draw, P end, P disable, P destroy");
    EXPECT_FALSE(probe);
}

TEST_F(LifetimeTest, AnObjectThatHidesItselfAtCreationLeavesTheRestForLater) {
    When("A create", [](Component& probe) { probe.SetActive(false); });
    OpenProbes();
    Step();
    // Hidden in its own create hook, A is not enabled, and its child B is not even created.
    EXPECT_EQ(TakeDiary(), "A create, C create, C enable, C start, C update, C late");

    When("C update", [](Component&) { Object("A").SetActive(true); });
    Step();
    // Activated from C's update, A and B catch up within the frame, B with its delayed creation.
    // They are started in time for the late update but get no update until the next frame.
    EXPECT_EQ(TakeDiary(), "C update, A enable, B create, B enable, A start, B start, C late, A late, B late");
}

TEST_F(LifetimeTest, DestroyingDeactivatingChangingSceneAndThrowingAreSafeFromEverywhere) {
    WriteContent("scenes/Next.json", R"({"objects": []})");
    // Each action is run from inside each of eight hooks or callbacks of B, on a new engine for
    // every pair. A may already be gone by then, hence the null checks.
    const std::pair<std::string, std::function<void()>> attacks[] = {
        {"destroy",
         [] {
             if (const auto a = CurrentScene().Find("A")) a->Destroy();
         }},
        {"deactivate",
         [] {
             if (const auto a = CurrentScene().Find("A")) a->SetActive(false);
         }},
        {"change scene", [] { CurrentScene().Load("Next"); }},
        {"throw", [] { throw Error("thrown"); }},
    };
    for (const auto& attack : attacks) {
        for (const std::string place : {"create", "enable", "start", "update", "routine", "event", "late", "disable"}) {
            SCOPED_TRACE(attack.first + " in " + place);
            Relaunch();
            // Must come before the scene is opened, because creation and enabling happen during
            // opening.
            When("B " + place, [&](Component&) { attack.second(); });
            OpenProbes();
            Event<> event;
            const Ref<Probe> b =
                CurrentScene().FindByName("B") ? CurrentScene().FindByName("B")->GetComponent<Probe>() : nullptr;
            // The action may already have removed or hidden B. Starting a routine on an inactive
            // object would report an error of its own and spoil the count below.
            if (b && b->IsRunning()) {
                b->StartRoutine(b->Tick());
                event.Subscribe(b, [&] { b->Note("event"); });
            }
            // C raises the event in its update, so B's handler runs in the middle of someone
            // else's hook.
            When("C update", [&](Component&) { event.Raise(); });
            Step();
            EXPECT_THAT(Engine::Local<Diary>().Lines, testing::Contains("C late")) << "The frame must go on";
            // Nothing has disabled B so far in this case, so the hook is provoked here, and the
            // second step carries out what it asked for.
            if (b && place == "disable") b->SetActive(false);
            Step();

            const bool isGone = attack.first == "destroy" || attack.first == "change scene";
            EXPECT_EQ(!CurrentScene().Find("A/B"), isGone);
            // A thrown error ends one callback and not the object, so B's endless routine may
            // still be running then.
            EXPECT_TRUE(attack.first == "throw" || App->Routines().Count() == 0);
            // The error is reported once, and the other actions report nothing.
            EXPECT_EQ(Errors.Take().size(), attack.first == "throw" ? 1 : 0);

            // Clears away whatever is left, so that the counts can be compared over B's whole
            // life: enabling and disabling must balance even if B was never enabled.
            CurrentScene().Open("Next");
            const auto count = [](const char* line) { return std::ranges::count(Engine::Local<Diary>().Lines, line); };
            EXPECT_EQ(count("B enable"), count("B disable"));
            EXPECT_EQ(count("B create"), 1);
            EXPECT_EQ(count("B destroy"), 1);
            EXPECT_EQ(CurrentScene().ObjectCount(), 0);
        }
    }
}

TEST_F(LifetimeTest, ADestroyHookMayDestroyRescueAndCreate) {
    OpenProbes();
    const Ref<SceneObject> b = Object("A/B");
    // Runs while A is being destroyed: takes B out from under it, removes the probe of C and adds
    // a new child to the dying object.
    When("A destroy", [&](Component& probe) {
        b->SetParent(nullptr);
        Get<Probe>("C").Remove();
        Spawn<Probe>(probe.Object());
    });
    TakeDiary();
    Object("A").Destroy();
    Step();

    // Disabling comes ahead of the frame's remaining work and destruction at its end. B, moved out
    // in time, is enabled again instead of destroyed. The new child leaves no line at all.
    EXPECT_EQ(TakeDiary(),
              "A disable, B disable, C start, C update, C late, A destroy, B enable, C disable, C destroy");
    EXPECT_THAT(Object("C").Components(), IsEmpty());
    // B and C remain; the child spawned under A went with it.
    EXPECT_EQ(CurrentScene().ObjectCount(), 2);
}

TEST_F(LifetimeTest, AHeldBackSceneComesWhenAllowedAndKeptObjectsLiveOn) {
    // Gives the scenes their numbers, so that Load(1) means "Next".
    WriteContent("settings/scenes.json", R"({"Scenes": ["Test", "Next"]})");
    WriteContent("scenes/Next.json", R"({"objects": [{"name": "N", "components": {"Probe": {}}}]})");
    OpenProbes();
    Object("A/B").KeepAcrossScenes();
    const std::shared_ptr<SceneLoad> load = CurrentScene().Load(1);
    load->AllowActivation = false;
    // However long it runs, the load stays undone while activation is held back.
    RunFor(1);
    EXPECT_FALSE(load->IsDone);

    load->AllowActivation = true;
    // Empties the diary late in the frame, so that what follows is the change of scene alone.
    When("C late", [](Component&) { TakeDiary(); });
    Step();
    // The old scene is disabled and destroyed as a whole before the first object of the new one is
    // created.
    EXPECT_EQ(TakeDiary(), "A disable, C disable, A destroy, C destroy, N create, N enable");
    EXPECT_TRUE(load->IsDone);
    // B lives on although its parent A was destroyed with the old scene.
    EXPECT_TRUE(Get<Probe>("B").IsRunning());
    EXPECT_EQ(CurrentScene().TimeSinceLoad(), 0);
}

struct LoadHookLog {
    std::vector<std::string> SceneNames;
};
// Before the first scene the name is still empty, which is how the two hooks can be told apart.
void NoteSceneName() {
    Engine::Local<LoadHookLog>().SceneNames.push_back(CurrentScene().Name());
}
const LoadHook kBefore(LoadHook::BeforeFirstScene, &NoteSceneName), kAfter(LoadHook::AfterFirstScene, &NoteSceneName);

TEST_F(LifetimeTest, TheNextEngineHasTheSavesAndNothingElse) {
    OpenProbes();
    OpenScene("[]", "Second");
    // Two scenes have been opened, but the hooks ran just around the first.
    EXPECT_THAT(Engine::Local<LoadHookLog>().SceneNames, ElementsAre("", "Test"));
    const Ref<Probe> old = Spawn<Probe>();
    // Written at the last moment, in the quit hook, and must still reach the next engine.
    When("Probe quit", [](Component&) { Prefs().SetInt("money", 150); });
    EXPECT_THAT([&] { Engine second(Options); }, testing::ThrowsMessage<Error>(HasSubstr("already running")));
    TakeDiary();
    App->Quit();
    EXPECT_EQ(TakeDiary(), "Probe pause, Probe quit");

    Relaunch();
    EXPECT_EQ(TakeDiary(), "");
    OpenProbes();
    // A reference from the previous engine reads as empty instead of pointing at something new.
    EXPECT_FALSE(old);
    EXPECT_EQ(Prefs().GetInt("money"), 150);
    EXPECT_THAT(Engine::Local<LoadHookLog>().SceneNames, ElementsAre("", "Test"));
}

struct Greeter {
    virtual ~Greeter() = default;
    // Seen when nobody has provided another implementation, since the local is then made as a
    // plain Greeter.
    virtual std::string Greet() const { return "stand-in"; }
};
struct RealGreeter : Greeter {
    std::string Greet() const override { return "real"; }
};

TEST_F(LifetimeTest, AnEngineLocalMayBeProvidedBeforeItsFirstUseAndEndsWithTheEngine) {
    const auto real = std::make_shared<RealGreeter>();
    Engine::Provide<Greeter>(real);
    EXPECT_EQ(Engine::Local<Greeter>().Greet(), "real");
    // The greeter has been used by now, so replacing it is refused.
    EXPECT_THAT([&] { Engine::Provide<Greeter>(std::make_shared<RealGreeter>()); },
                testing::ThrowsMessage<Error>(HasSubstr("already in use")));
    EXPECT_GT(real.use_count(), 1);

    Relaunch();
    // The ended engine has given up its share, leaving the one held by the test.
    EXPECT_EQ(real.use_count(), 1);
    EXPECT_EQ(Engine::Local<Greeter>().Greet(), "stand-in");
}

TEST_F(LifetimeTest, TheFlushesOfAFrameAreStoredAtItsEnd) {
    // Opens the file anew on each call, so it sees what is stored and not what the running engine
    // holds in memory.
    const auto stored = [&] { return Preferences(Data / "prefs.db").GetInt("money"); };
    OpenProbes();
    When("A update", [](Component&) {
        Prefs().SetInt("money", 150);
        Prefs().Flush();
    });
    // The flush was asked for earlier in this frame, yet the file still has the old value, 0.
    When("C late", [&](Component&) { EXPECT_EQ(stored(), 0); });
    Step();
    EXPECT_EQ(stored(), 150);
}

/// Spawns, hides and destroys others of its kind at random.
class Breeder : public Probe {
public:
    void OnUpdate() override {
        // The frame number makes a run differ in the diary even if the same hooks come in another
        // frame.
        Note(std::to_string(Time::Frame()));
        const std::vector<Ref<Breeder>> all = CurrentScene().FindAll<Breeder>(Search::All);
        SceneObject& other = Random::Pick(all)->Object();
        const float choice = Random::Value();
        // Below 0.3 a child is added while there are fewer than 30. Otherwise a value below 0.4
        // destroys, up to 0.5 hides and above that shows; with 30 present, 0.2 therefore destroys.
        // The root has no parent and is exempt, so the family cannot die out.
        if (choice < 0.3f && all.size() < 30) {
            CurrentScene().Create(std::to_string(Random::Range(0, 1000)), other)->AddComponent<Breeder>();
        } else if (other.Parent()) {
            choice < 0.4f ? other.Destroy() : other.SetActive(choice > 0.5f);
        }
    }
};

TEST_F(LifetimeTest, TheSameSeedGivesTheSameRun) {
    const auto run = [&](std::uint64_t seed) {
        // The seed is read at the start of an engine, hence the relaunch before each run.
        Options.Seed = seed;
        Relaunch();
        Spawn<Breeder>();
        RunFor(3);
        return TakeDiary();
    };
    const std::string first = run(1);
    // Compared as plain truths, so that a failure does not print both long diaries.
    EXPECT_TRUE(run(2) != first);
    EXPECT_TRUE(run(1) == first);
}

TEST_F(LifetimeTest, OtherThreadsAreHeardOnTheMainThreadInTheNextFrame) {
    const Referable owner;
    std::vector<std::string> heard;
    App->Logged.Subscribe(owner, [&](const LogEntry& entry) { heard.push_back(entry.Message); });
    // The worker never touches the list itself: log entries and posted tasks both arrive on the
    // main thread, so no lock is needed. The queue is fetched here, before the thread starts.
    std::jthread worker([&heard, queue = App->MainThread()] {
        for (int i = 0; i < 50; ++i) {
            Log::Info("line");
            queue->Post([&heard] { heard.emplace_back("task"); });
        }
    });
    while (heard.size() < 100) Step();
    // Of the 100 entries awaited, the other 50 are the posted tasks.
    EXPECT_EQ(std::ranges::count(heard, "line"), 50);
}

TEST_F(LifetimeTest, APoolReusesItsItemsAndDestroysWhatItHasNoRoomFor) {
    ObjectPool<Ref<SceneObject>> pool({.Create = [] { return CurrentScene().Create("Cup"); },
                                       .OnGet = [](const auto& cup) { cup->SetActive(true); },
                                       .OnRelease = [](const auto& cup) { cup->SetActive(false); },
                                       .OnDestroy = [](const auto& cup) { cup->Destroy(); },
                                       .MaxSize = 1});
    const Ref<SceneObject> kept = pool.Get(), surplus = pool.Get();
    pool.Release(kept);
    // The pool has room for one and holds it already, so this one is destroyed, which the next
    // step completes. Releasing the first again is an error, as it is already inside.
    pool.Release(surplus);
    EXPECT_THROW(pool.Release(kept), Error);
    Step();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(pool.Get(), kept);
    EXPECT_TRUE(kept->IsActive());
}

}  // namespace
}  // namespace Testing
