#pragma once

#include <vector>

#include "platform/base/clock.h"
#include "platform/scene/routine.h"

namespace Platform {

/// Owns the started routines and steps them, oldest first.
class RoutineRunner {
public:
    explicit RoutineRunner(const Clock& clock) : clock(clock) {}

    /// Runs the first step before it returns.
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(Routine::promise_type& routine);
    void StopAll(const Component& owner);
    /// Steps every routine whose wait at `point` is over.
    void Resume(ResumePoint point);

    int Count() const;

private:
    void Step(Routine::promise_type& routine);
    static void MarkOver(Routine::promise_type& routine);
    void Release(const Routine::promise_type& routine);

    const Clock& clock;
    std::vector<Routine> running;  ///< An ended one leaves a gap until the next pass.
    bool hasGaps = false;
};

}  // namespace Platform
