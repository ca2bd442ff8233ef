/*
 * Takes a component through creation, enabling, disabling and destruction, and starts and stops
 * its routines. `SetEnabled` and `Remove` set a flag and leave it to `Reconcile` to compare what
 * should run with what does, and to call the hooks for the difference. Named calls are routines
 * whose handles are kept, so that `CancelCalls` can find them.
 */
#include "platform/scene/component.h"

#include "platform/scene/hook_runner.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene.h"
#include "platform/scene/waits.h"

namespace Platform {
namespace {

Routine Delayed(float seconds, std::function<void()> action) {
    Seconds delay(seconds);
    co_await NextFrame();
    co_await delay;
    action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Before creation only the flag is kept; `Reconcile` reads it once the component is created.
    if (life != Life::Waiting) Reconcile();
}

void Component::Remove() {
    // A second call does nothing, so the component is listed for removal once.
    if (std::exchange(isRemoved, true)) return;
    CurrentScene().removedComponents.emplace_back(this);
    Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (MayAct()) return Engine::Current().Routines().Start(*this, std::move(routine));
    Log::Error("{} cannot start a routine, because {} is not active", type->Name, object->Path());
    return {};
}

void Component::StopAllRoutines() {
    if (routineCount > 0) Engine::Current().Routines().StopAll(*this);
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

RoutineHandle Component::CallLater(float seconds, std::string_view methodName) {
    std::function<void()> call = Fields(*this).BindMethod(methodName, Json());
    if (!call) throw Error("{} has no method {}", type->Name, methodName);
    // Forgets calls that have finished, or the list would grow with every call.
    std::erase_if(namedCalls, [](const auto& named) { return !named.second.IsRunning(); });
    // The bound call points into this component, which the routine cannot outlive.
    RoutineHandle handle = CallLater(seconds, std::move(call));
    if (handle) namedCalls.emplace_back(methodName, handle);
    return handle;
}

void Component::CancelCalls(std::string_view methodName) {
    std::erase_if(namedCalls, [&](const auto& named) {
        if (named.first != methodName) return false;
        named.second.Stop();
        return true;
    });
}

void Component::CancelCalls() {
    for (const auto& named : std::exchange(namedCalls, {})) named.second.Stop();
}

bool Component::MayAct() const {
    return object->IsActiveInHierarchy() && !isRemoved;
}

void Component::Reconcile() {
    if (!MayAct()) StopAllRoutines();
    // `OnCreate` may itself change the flags and come back here. The outer call reads them
    // afterwards and decides.
    if (life == Life::Creating) return;
    if (life == Life::Waiting && MayAct()) {
        life = Life::Creating;
        Guarded([&] { OnCreate(); });
        life = Life::Created;
    }

    const bool shouldRun = isEnabled && MayAct();
    // Stored before the hooks run, so that a component which disables itself in `OnEnable` gets
    // its `OnDisable` from the nested call.
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Engine::Current().Hooks().Add(*this);
        Guarded([&] { OnEnable(); });
    } else {
        Engine::Current().Hooks().Remove(*this);
        Guarded([&] { OnDisable(); });
    }
}

void Component::NotifyDestroyed() {
    isRemoved = true;
    const Life before = std::exchange(life, Life::Destroyed);
    // A component that was never active had no `OnCreate`, so it gets no `OnDestroy`.
    if (before == Life::Created || before == Life::Started) Guarded([&] { OnDestroy(); });
}

}  // namespace Platform
