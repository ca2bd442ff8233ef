#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>

#include "foundation/common.h"

/// A small keyed state machine for a game object: the owner switches states by key and passes its update on.
///
///     enum class Mood { Calm, Angry };
///     SimpleStateMachine<Mood>::StateSet states;
///     states[Mood::Calm] = std::make_unique<CalmState>();
///     machine.Init(std::move(states), self, {});
///     machine.ChangeState(Mood::Calm, {});
namespace Tallowick::SimpleFSM {

/// The key's member name when it is an enumeration, else its text.
template <class TKey>
std::string KeyText(const TKey& key) {
    if constexpr (std::is_enum_v<TKey>) {
        const std::optional<std::string_view> name = EnumName(key);
        return name ? std::string(*name) : std::to_string(static_cast<std::underlying_type_t<TKey>>(key));
    } else {
        return fmt::format("{}", key);
    }
}

/// One state of a `SimpleStateMachine`. A derived state gives its key and overrides the hooks it needs; its routines
/// run on the machine's host component, and it stops them itself in `OnFinish`, while the host is still known.
template <class TKey>
class SimpleState {
public:
    /// How a state asks its machine for another state.
    using ChangeCallback = std::function<void(const TKey&, const std::any&)>;

    virtual ~SimpleState() = default;

    virtual TKey StateKey() const = 0;

    /// Forgets any earlier machine first, so `OnRelease` always runs before `OnInit`.
    void Init(Ref<Component> coroutineOwner, ChangeCallback onChangeState, const std::any& initParam) {
        Release();
        _coroutineOwner = coroutineOwner;
        _onChangeState = std::move(onChangeState);
        OnInit(initParam);
    }
    /// The host is already forgotten while `OnRelease` runs.
    void Release() {
        _coroutineOwner = nullptr;
        _onChangeState = nullptr;
        OnRelease();
    }
    void Start(const TKey& preStateKey, const std::any& startParam) { OnStart(preStateKey, startParam); }
    void Finish(const TKey& nextStateKey) { OnFinish(nextStateKey); }
    void Update() { OnUpdate(); }

protected:
    virtual void OnInit(const std::any& /*initParam*/) {}
    virtual void OnRelease() {}
    virtual void OnStart(const TKey& /*preStateKey*/, const std::any& /*startParam*/) {}
    virtual void OnFinish(const TKey& /*nextStateKey*/) {}
    virtual void OnUpdate() {}

    /// Runs `func` on the host; an empty handle, after an error line, without one.
    RoutineHandle StartCoroutine(Routine func) {
        if (!HasOwner()) {
            Log::Error("[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return {};
        }
        return _coroutineOwner->StartRoutine(std::move(func));
    }
    /// Stops the routine in `target` and puts `func`'s in its place. Without a host, `target` stays as it is.
    void SwapCoroutine(RoutineHandle& target, Routine func) {
        if (!HasOwner()) {
            Log::Error("[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
            return;
        }
        target.Stop();
        target = _coroutineOwner->StartRoutine(std::move(func));
    }
    void StopCoroutine(const RoutineHandle& routine) const {
        if (HasOwner()) routine.Stop();
    }
    /// Empties the handle in any case, and stops its routine while there is a host.
    void ReleaseCoroutine(RoutineHandle& routine) const {
        StopCoroutine(routine);
        routine = {};
    }
    /// Nothing outside a machine.
    void ChangeState(const TKey& key, const std::any& param) {
        if (_onChangeState) _onChangeState(key, param);
    }

private:
    bool HasOwner() const { return _coroutineOwner && !_coroutineOwner->Object().IsDestroyed(); }

    Ref<Component> _coroutineOwner;  ///< Where the state's routines run; empty outside a machine.
    ChangeCallback _onChangeState;   ///< The machine's `ChangeState`; empty outside a machine.
};

/// Holds the states by key and runs one of them at a time. It has no tick of its own: the owner calls `Update`.
/// Misuse is logged and leaves the machine as it was.
template <class TKey>
class SimpleStateMachine {
public:
    using State = SimpleState<TKey>;
    /// An empty entry is allowed, and is skipped; switching to it is refused.
    using StateSet = std::map<TKey, std::unique_ptr<State>>;

    SimpleStateMachine() = default;
    // The states hold on to the machine.
    SimpleStateMachine(const SimpleStateMachine&) = delete;
    SimpleStateMachine& operator=(const SimpleStateMachine&) = delete;
    virtual ~SimpleStateMachine() { Release(); }

    bool IsInited() const { return _isInited; }
    /// Null until the first `ChangeState`.
    virtual State* CurrentState() const { return _currentState; }
    /// The default key while no state runs.
    virtual TKey CurrentStateKey() const { return _currentState ? _currentState->StateKey() : TKey{}; }

    /// Releases what it held, then takes over `stateSet` and readies every state in key order. No state starts.
    /// Without a set, or without a live host for their routines, it stays released. An empty set is a set: the
    /// machine is ready, and refuses every change for want of the state asked for.
    virtual void Init(std::optional<StateSet> stateSet, Ref<Component> coroutineOwner, const std::any& initParam) {
        Release();
        if (!stateSet) {
            Log::Error("[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.");
            return;
        }
        if (!coroutineOwner || coroutineOwner->Object().IsDestroyed()) {
            Log::Error(
                "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. 상태 내부에서 코루틴을 사용하지 못할 "
                "수 있습니다.");
            return;
        }
        _stateSet = std::move(stateSet);
        _coroutineOwner = coroutineOwner;
        const auto change = [this](const TKey& key, const std::any& param) { ChangeState(key, param); };
        for (auto& [key, state] : *_stateSet) {
            if (state) state->Init(coroutineOwner, change, initParam);
        }
        _isInited = true;
    }

    virtual void Update() {
        if (_currentState) _currentState->Update();
    }

    /// Lets go of every state without finishing the current one.
    virtual void Release() {
        _isInited = false;
        _currentState = nullptr;
        _coroutineOwner = nullptr;
        if (!_stateSet) return;
        for (auto& [key, state] : *_stateSet) {
            if (state) state->Release();
        }
        _stateSet.reset();
    }

    /// Finishes the current state and starts the one under `key`, also when they are the same. The new state is
    /// current before it starts, so a change that it asks for from `OnStart` switches away from it at once.
    virtual void ChangeState(const TKey& key, const std::any& param) {
        if (!_stateSet) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.");
            return;
        }
        const auto found = _stateSet->find(key);
        if (found == _stateSet->end()) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태를 찾을 수 없습니다. 변경할 상태: {}",
                       KeyText(key));
            return;
        }
        State* next = found->second.get();
        if (!next) {
            Log::Error("[SimpleFSM.SimpleStateMachine.ChangeState] 변경할 상태가 정상이 아닙니다. 변경할 상태: {}",
                       KeyText(key));
            return;
        }
        TKey previousKey{};
        if (_currentState) {
            previousKey = _currentState->StateKey();
            _currentState->Finish(next->StateKey());
        }
        _currentState = next;
        next->Start(previousKey, param);
    }

private:
    bool _isInited = false;             ///< Between a successful `Init` and `Release`.
    Ref<Component> _coroutineOwner;     ///< Where the states' routines run.
    std::optional<StateSet> _stateSet;  ///< Owned; none while released.
    State* _currentState = nullptr;     ///< One of `_stateSet`'s, or null before the first change.
};

}  // namespace Tallowick::SimpleFSM
