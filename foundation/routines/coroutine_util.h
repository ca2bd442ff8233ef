#pragma once

#include <type_traits>

#include "foundation/common.h"

/// Ready-made waits for routines, on the game's scaled clock, its unscaled clock and real time, alone or together
/// with a condition. A wait whose time or condition has come already takes no frame.
///
///     co_await CoroutineUtil::WaitForSecondsOrUntil(2, isServed);
namespace Tallowick::CoroutineUtil {

/// Whether there is no predicate to ask: null, or a null function.
template <class Predicate>
bool IsMissing([[maybe_unused]] const Predicate& predicate) {
    if constexpr (std::is_null_pointer_v<Predicate>) {
        return true;
    } else if constexpr (std::is_constructible_v<bool, const Predicate&>) {
        return !static_cast<bool>(predicate);
    } else {
        return false;
    }
}

/// What the predicate says; never called without one.
template <class Predicate>
bool Ask([[maybe_unused]] Predicate& predicate) {
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<Predicate>>) {
        return false;
    } else {
        return static_cast<bool>(predicate());
    }
}

/// Ends once `predicate()` returns `isUntil`, or at once without a predicate.
template <class Predicate>
class ConditionWait final : public Wait {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "GCC 12 destroys such a temporary twice inside co_await: capture by reference, or name it first");

public:
    ConditionWait(Predicate predicate, bool isUntil) : predicate(predicate), isUntil(isUntil) {}
    bool IsOver() override { return IsMissing(predicate) || Ask(predicate) == isUntil; }

private:
    Predicate predicate;
    bool isUntil;
};

/// Ends `sec` seconds of `Clock` after it is first asked, combined with a predicate by "or" or by "and". The clock is
/// read first, so the predicate of an "or" is asked only before the deadline, and that of an "and" only after it.
template <double (*Clock)(), class Predicate = std::nullptr_t>
class TimedWait final : public Wait {
    static_assert(std::is_trivially_destructible_v<Predicate>,
                  "GCC 12 destroys such a temporary twice inside co_await: capture by reference, or name it first");

public:
    TimedWait(double sec, Predicate predicate = nullptr, bool isOr = true, bool isUntil = true)
        : sec(sec), predicate(predicate), isOr(isOr), isUntil(isUntil) {}

    bool IsOver() override {
        if (!secDone) secDone = Clock() + sec;
        const bool isTimeUp = Clock() >= *secDone - kTimeRoundingSlack;
        if (IsMissing(predicate) || isOr == isTimeUp) return isTimeUp;
        return Ask(predicate) == isUntil;
    }

private:
    double sec;
    Predicate predicate;
    bool isOr, isUntil;
    std::optional<double> secDone;  ///< The deadline, from the first time it is asked.
};

// Goes on after the frame is drawn, or after the next physics step.
using WaitForEndOfFrame = EndOfFrame;
using WaitForFixedUpdate = NextFixedStep;

inline TimedWait<&Time::Now> WaitForSeconds(double sec) {
    return TimedWait<&Time::Now>(sec);
}
inline TimedWait<&Time::Unscaled> WaitForSecondsUnscaled(double sec) {
    return TimedWait<&Time::Unscaled>(sec);
}
inline TimedWait<&Time::Real> WaitForSecondsRealtime(double sec) {
    return TimedWait<&Time::Real>(sec);
}

// A named predicate is asked where it stands; a temporary one is kept.
template <class Predicate>
ConditionWait<Predicate> WaitUntil(Predicate&& predicate) {
    return ConditionWait<Predicate>(predicate, true);
}
template <class Predicate>
ConditionWait<Predicate> WaitWhile(Predicate&& predicate) {
    return ConditionWait<Predicate>(predicate, false);
}

/// The combinations of a deadline on one clock and a predicate, as `WaitForSecondsOrUntil(2, isServed)`.
template <double (*Clock)(), bool IsOr, bool IsUntil>
inline constexpr auto kCombined = []<class Predicate>(double sec, Predicate&& predicate) {
    return TimedWait<Clock, Predicate>(sec, predicate, IsOr, IsUntil);
};

inline constexpr auto WaitForSecondsOrUntil = kCombined<&Time::Now, true, true>;
inline constexpr auto WaitForSecondsAndUntil = kCombined<&Time::Now, false, true>;
inline constexpr auto WaitForSecondsOrWhile = kCombined<&Time::Now, true, false>;
inline constexpr auto WaitForSecondsAndWhile = kCombined<&Time::Now, false, false>;
inline constexpr auto WaitForSecondsUnscaledOrUntil = kCombined<&Time::Unscaled, true, true>;
inline constexpr auto WaitForSecondsUnscaledAndUntil = kCombined<&Time::Unscaled, false, true>;
inline constexpr auto WaitForSecondsUnscaledOrWhile = kCombined<&Time::Unscaled, true, false>;
inline constexpr auto WaitForSecondsUnscaledAndWhile = kCombined<&Time::Unscaled, false, false>;
inline constexpr auto WaitForSecondsRealtimeOrUntil = kCombined<&Time::Real, true, true>;
inline constexpr auto WaitForSecondsRealtimeAndUntil = kCombined<&Time::Real, false, true>;
inline constexpr auto WaitForSecondsRealtimeOrWhile = kCombined<&Time::Real, true, false>;
inline constexpr auto WaitForSecondsRealtimeAndWhile = kCombined<&Time::Real, false, false>;

}  // namespace Tallowick::CoroutineUtil
