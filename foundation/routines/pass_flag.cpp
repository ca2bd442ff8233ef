#include "foundation/routines/pass_flag.h"

namespace Tallowick {
namespace {

/// Sixty sixtieths must make a second, though their sum falls a little short.
constexpr double kRoundingSlack = 1e-7;

}  // namespace

bool PassFlag::Waiting::IsOver() {
    const double now = Time::Real();
    if (!started) started = now;
    if (flag._result != EResult::None) return true;
    if (timeoutSec && now - *started >= *timeoutSec - kRoundingSlack) {
        flag._result = EResult::Timeout;
        return true;
    }
    if (!log.empty()) Log::Info("{}", log);
    return false;
}

}  // namespace Tallowick
