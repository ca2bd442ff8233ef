#include "foundation/routines/coroutine_waiter.h"

namespace Tallowick {
bool CoroutineWaiter::Waiting::IsOver() {
    const double now = Time::Real();
    if (!started) started = now;
    const bool isTimeUp = timeoutSec && now - *started >= *timeoutSec - kTimeRoundingSlack;
    if (waiter._isWait && !isTimeUp) return false;
    waiter._isWait = true;
    return true;
}

}  // namespace Tallowick
