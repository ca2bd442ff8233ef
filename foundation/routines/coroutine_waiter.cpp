#include "foundation/routines/coroutine_waiter.h"

namespace Tallowick {
namespace {

/// Sixty sixtieths must make a second, though their sum falls a little short.
constexpr double kRoundingSlack = 1e-7;

}  // namespace

bool CoroutineWaiter::Waiting::IsOver() {
    const double now = Time::Real();
    if (!started) started = now;
    const bool isTimeUp = timeoutSec && now - *started >= *timeoutSec - kRoundingSlack;
    if (waiter._isWait && !isTimeUp) return false;
    waiter._isWait = true;
    return true;
}

}  // namespace Tallowick
