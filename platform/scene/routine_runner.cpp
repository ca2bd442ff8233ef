/*
 * Drives started coroutines from one owning list. `Start` and `Resume` both lead into `Step`,
 * which runs a routine until it waits or ends. An ending goes through `MarkOver`, which settles
 * the owner's count, and `Release`, which empties the slot without removing it, so that loops
 * further up the call stack keep valid indices.
 */
#include "platform/scene/routine_runner.h"

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Platform {

void RoutineHandle::Stop() const {
    if (IsRunning()) Engine::Current().Routines().Stop(*routine);
}

bool Wait::await_suspend(Routine::Frame caller) {
    Routine::promise_type& root = *caller.promise().root;
    // `IsOver` may itself stop this routine, so `root.isOver` is looked at again below. A stopped
    // routine must suspend even if its wait is over; otherwise its body would run on past the
    // stop.
    const bool isOver = !root.isOver && start == Start::MayBeOver && IsOver();
    if (isOver && !root.isOver) return false;
    root.wait = this;
    return true;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.frame) return {};
    Routine::promise_type& root = routine.frame.promise();
    root.innermost = routine.frame;
    root.owner = &owner;
    ++owner.routineCount;
    running.push_back(std::move(routine));

    // Taken before the step, because a routine that ends in its first step is released there, and
    // `root` dangles afterwards.
    const RoutineHandle handle(root);
    Step(root);
    return handle;
}

void RoutineRunner::Stop(Routine::promise_type& routine) {
    MarkOver(routine);
    // One that is executing is somewhere up our own call stack; `Step` or `Resume` releases it when it gets back.
    if (!routine.isExecuting) Release(routine);
}

void RoutineRunner::StopAll(const Component& owner) {
    // Indexed, with the size read once: releasing a routine can start others, which may reallocate
    // the list and are not visited here.
    for (std::size_t i = 0, count = running.size(); i < count && owner.routineCount > 0; ++i) {
        if (running[i].frame && running[i].frame.promise().owner == &owner) Stop(running[i].frame.promise());
    }
}

void RoutineRunner::Resume(ResumePoint point) {
    if (std::exchange(hasGaps, false)) std::erase_if(running, [](const Routine& routine) { return !routine.frame; });

    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (!running[i].frame) continue;
        Routine::promise_type& routine = running[i].frame.promise();
        if (routine.wait->Point() != point) continue;
        // A wait begun in frame 120 is first checked by the `Update` pass of frame 121, even if
        // that of frame 120 is still to come.
        if (point == ResumePoint::Update && routine.waitingSince == clock.Frame()) continue;

        bool isDue = false;
        routine.isExecuting = true;
        // While `isExecuting` is set, a `Stop` from inside the check only marks the routine. If
        // the check throws, the routine ends: `Step` then skips its loop and goes straight to the
        // release.
        if (!Guarded([&] { isDue = routine.wait->IsOver(); })) MarkOver(routine);
        routine.isExecuting = false;
        if (isDue || routine.isOver) Step(routine);
    }
}

int RoutineRunner::Count() const {
    return static_cast<int>(std::ranges::count_if(running, [](const Routine& routine) { return bool(routine.frame); }));
}

void RoutineRunner::Step(Routine::promise_type& routine) {
    routine.isExecuting = true;
    routine.wait = nullptr;
    // Entering and leaving a nested routine both come back here, so a stop is noticed at every `co_await`.
    while (!routine.isOver && !routine.wait) {
        const Routine::Frame frame = routine.innermost;
        frame.resume();
        if (!frame.done()) continue;
        routine.innermost = frame.promise().caller;
        if (routine.isOver || !routine.innermost) {
            MarkOver(routine);
            if (frame.promise().exception) Log::Exception(frame.promise().exception);
        }
    }
    routine.isExecuting = false;
    routine.waitingSince = clock.Frame();
    if (routine.isOver) Release(routine);
}

void RoutineRunner::MarkOver(Routine::promise_type& routine) {
    routine.isOver = true;
    // Clearing the owner makes a second call harmless, as when a routine stopped during its own
    // step is marked again by `Step`.
    if (Component* owner = std::exchange(routine.owner, nullptr)) --owner->routineCount;
}

void RoutineRunner::Release(const Routine::promise_type& routine) {
    const auto isIt = [&](const Routine& other) { return other.frame && &other.frame.promise() == &routine; };
    // Taken out of the list first: the destructors of its locals may start and stop other routines.
    const Routine released = std::move(*std::find_if(running.rbegin(), running.rend(), isIt));
    hasGaps = true;
}

}  // namespace Platform
