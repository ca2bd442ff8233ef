#include "foundation/routines/pass_flag.h"

namespace Tallowick {
bool PassFlag::Waiting::IsOver() {
    const double now = Time::Real();
    if (!started) started = now;
    if (flag._result != EResult::None) return true;
    if (timeoutSec && now - *started >= *timeoutSec - kTimeRoundingSlack) {
        flag._result = EResult::Timeout;
        return true;
    }
    if (!log.empty()) Log::Info("{}", log);
    return false;
}

}  // namespace Tallowick
