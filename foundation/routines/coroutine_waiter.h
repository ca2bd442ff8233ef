#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// A signal that one routine waits for and other code gives. A finished wait arms it again, and signals do not
/// add up: two before a wait release that one wait. It must outlive the routines that wait on it.
class CoroutineWaiter {
public:
    /// Ends once the waiter is signalled, or after `timeoutSec` seconds of real time when that is given.
    class Waiting final : public Platform::Wait {
    public:
        Waiting(CoroutineWaiter& waiter, std::optional<float> timeoutSec) : waiter(waiter), timeoutSec(timeoutSec) {}
        bool IsOver() override;

    private:
        CoroutineWaiter& waiter;
        std::optional<float> timeoutSec;
        std::optional<double> started;  ///< Real seconds, from the first time it is asked.
    };

    void Signal() { _isWait = false; }
    Waiting Wait() { return Waiting(*this, std::nullopt); }
    /// It does not tell whether the signal or the time ended it.
    Waiting Wait(float timeoutSec) { return Waiting(*this, timeoutSec); }

private:
    bool _isWait = true;  ///< False once signalled.
};

}  // namespace Tallowick
