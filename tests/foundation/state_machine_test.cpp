/*
 * Drives a state machine with states that write each hook they run into one shared journal, so
 * that the order and the arguments of the calls can be compared as plain text. The fixture builds
 * the set of states, hands its ownership to the machine and keeps raw pointers for tests that
 * reach into a state later. Reading the journal also empties it, so an expectation covers only
 * what has happened since the last read. Refusals are read from the error log in the same way.
 */
#include "foundation/states/simple_state_machine.h"
#include "tests/support/engine_test.h"

namespace Testing {
namespace {

using namespace Tallowick::SimpleFSM;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// The order counts: Init and Release go through the states in it, and its first value is the key
// reported before any change.
enum class Mood { Calm, Angry, Asleep, Bored };

/// Writes each hook that runs into a shared journal, as "Calm.Start(Angry, 7)".
class JournalState : public SimpleState<Mood> {
public:
    JournalState(Mood key, std::vector<std::string>& journal) : key(key), journal(journal) {}
    Mood StateKey() const override { return key; }

    std::function<void()> OnStarted;  ///< What the state does once it has started.
    RoutineHandle Ticking;            ///< A routine that it runs while current.
    using SimpleState::ChangeState, SimpleState::StartCoroutine, SimpleState::ReleaseCoroutine;

protected:
    // Throws std::bad_any_cast unless the parameter is an int, so each Init that reaches a state
    // must pass one.
    void OnInit(const std::any& param) override { Write("Init", std::any_cast<int>(param)); }
    void OnRelease() override { Write("Release"); }
    void OnStart(const Mood& previous, const std::any& param) override {
        // An empty parameter is written as 0, so the journal cannot tell `{}` from an explicit 0.
        Write("Start", KeyText(previous), param.has_value() ? std::any_cast<int>(param) : 0);
        // Comes after the write, so whatever the callback sets off is journalled after this start.
        if (OnStarted) OnStarted();
    }
    void OnFinish(const Mood& next) override { Write("Finish", KeyText(next)); }
    void OnUpdate() override { Write("Update"); }

private:
    // Turns each argument into text first, because fmt::join needs one range while the hooks pass
    // ints and key names alike. With no arguments the parentheses stay empty, as in
    // "Calm.Update()".
    void Write(std::string_view hook, const auto&... args) {
        const std::vector<std::string> parts{fmt::format("{}", args)...};
        journal.push_back(fmt::format("{}.{}({})", KeyText(key), hook, fmt::join(parts, ", ")));
    }

    Mood key;
    std::vector<std::string>& journal;
};

// Counts once as it starts and once more on each later frame. It has no end of its own, so the
// counter must outlive it.
Routine Tick(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

class StateMachineTest : public EngineTest {
protected:
    /// States for each key given, which the test can still reach once the machine holds them.
    SimpleStateMachine<Mood>::StateSet Make(std::initializer_list<Mood> keys) {
        SimpleStateMachine<Mood>::StateSet states;
        for (const Mood key : keys) {
            auto state = std::make_unique<JournalState>(key, journal);
            // Taken before the move below, which leaves `state` null.
            made[key] = state.get();
            states[key] = std::move(state);
        }
        return states;
    }
    std::vector<std::string> Journal() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;  // Before the machine, whose states write to it as it goes.
    // Does not own the states: a pointer is good only while the machine holds its state.
    std::map<Mood, JournalState*> made;
    SimpleStateMachine<Mood> machine;
    Ref<Component> host = Spawn<Component>();
};

TEST_F(StateMachineTest, StatesAreReadiedInKeyOrderAndOnlyAChangeStartsOne) {
    machine.Init(Make({Mood::Angry, Mood::Calm}), host, 7);
    EXPECT_TRUE(machine.IsInited());
    EXPECT_THAT(Journal(), ElementsAre("Calm.Release()", "Calm.Init(7)", "Angry.Release()", "Angry.Init(7)"));
    machine.Update();
    EXPECT_EQ(machine.CurrentState(), nullptr);
    // The key reads Calm even with no current state, so only CurrentState() tells whether one is
    // running.
    EXPECT_EQ(machine.CurrentStateKey(), Mood::Calm);

    machine.ChangeState(Mood::Angry, 3);
    machine.Update();
    machine.ChangeState(Mood::Calm, 4);
    // A change to the current key is not skipped: Calm finishes towards itself and starts again.
    machine.ChangeState(Mood::Calm, {});
    EXPECT_THAT(Journal(), ElementsAre("Angry.Start(Calm, 3)", "Angry.Update()", "Angry.Finish(Calm)",
                                       "Calm.Start(Angry, 4)", "Calm.Finish(Calm)", "Calm.Start(Calm, 0)"));
    EXPECT_EQ(machine.CurrentStateKey(), Mood::Calm);

    // Releasing the machine releases each state in key order, with no Finish for the one still
    // running.
    machine.Release();
    EXPECT_THAT(Journal(), ElementsAre("Calm.Release()", "Angry.Release()"));
    EXPECT_FALSE(machine.IsInited());
    machine.ChangeState(Mood::Calm, {});
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("사용할 상태가 하나도 없습니다.")));
}

TEST_F(StateMachineTest, RefusedChangesNameTheKeyAndLeaveTheCurrentStateRunning) {
    SimpleStateMachine<Mood>::StateSet states = Make({Mood::Calm});
    // The key is in the set but has no state. Init lets it pass, and only a change to it is
    // refused, with a different message from that for an unknown key.
    states[Mood::Asleep] = nullptr;
    machine.Init(std::move(states), host, 0);
    machine.ChangeState(Mood::Calm, {});
    Journal();

    machine.ChangeState(Mood::Angry, {});
    machine.ChangeState(Mood::Asleep, {});
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("변경할 상태를 찾을 수 없습니다. 변경할 상태: Angry"),
                                           HasSubstr("변경할 상태가 정상이 아닙니다. 변경할 상태: Asleep")));
    // Only an Update follows: the refusals neither finished Calm nor started it afresh.
    machine.Update();
    EXPECT_THAT(Journal(), ElementsAre("Calm.Update()"));
}

TEST_F(StateMachineTest, AnInitWithoutASetOrAHostLeavesTheMachineReleasedButAnEmptySetDoesNot) {
    machine.Init(Make({Mood::Calm}), host, 0);
    Journal();
    // Lets go of the states from the earlier Init before it gives up.
    machine.Init(std::nullopt, host, 0);
    EXPECT_THAT(Journal(), ElementsAre("Calm.Release()"));
    EXPECT_FALSE(machine.IsInited());

    // An empty set is still a set: the machine is ready, with no state to change to.
    machine.Init(SimpleStateMachine<Mood>::StateSet(), host, 0);
    EXPECT_TRUE(machine.IsInited());
    machine.ChangeState(Mood::Calm, {});
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("사용할 상태가 하나도 없습니다."),
                                           HasSubstr("변경할 상태를 찾을 수 없습니다. 변경할 상태: Calm")));

    // With the host gone, Init stops before it calls a hook of the new state, and the machine that
    // was ready a moment ago ends released.
    host->Object().Destroy();
    machine.Init(Make({Mood::Calm}), host, 0);
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_FALSE(machine.IsInited());
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("coroutineOwner")));
}

TEST_F(StateMachineTest, AStateSwitchesFromItsStartAndRunsRoutinesOnlyWhileItHasAHost) {
    machine.Init(Make({Mood::Calm, Mood::Angry, Mood::Bored}), host, 0);
    JournalState& calm = *made[Mood::Calm];
    // Changes state from inside the change that starts Angry. The inner change must win: once both
    // return, the key is Bored.
    made[Mood::Angry]->OnStarted = [&] { made[Mood::Angry]->ChangeState(Mood::Bored, 5); };
    machine.ChangeState(Mood::Calm, {});
    machine.ChangeState(Mood::Angry, {});
    EXPECT_EQ(machine.CurrentStateKey(), Mood::Bored);
    Journal();

    int ticks = 0;
    calm.Ticking = calm.StartCoroutine(Tick(&ticks));
    Step(2);
    // One tick from the start itself and one for each of the two frames.
    EXPECT_EQ(ticks, 3);
    // The machine lets go of its states; the routine belongs to the host and runs on without its state.
    machine.Release();
    EXPECT_THAT(Journal(), ElementsAre("Calm.Release()", "Angry.Release()", "Bored.Release()"));
    Step();
    EXPECT_EQ(ticks, 4);

    // A state that no machine holds has no host to run routines on.
    JournalState loose(Mood::Calm, journal);
    EXPECT_FALSE(loose.StartCoroutine(Tick(&ticks)));
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("[SimpleFSM.SimpleState.StartCoroutine]")));
}

}  // namespace
}  // namespace Testing
