#pragma once

#include <type_traits>

#include "platform/scene/routine.h"
#include "platform/scene/shorthands.h"

/// What a routine can `co_await`. A wait for a time or a condition that has come already takes no frame.
namespace Platform {

template <ResumePoint Where>
class NextResumePoint final : public Wait {
public:
    NextResumePoint() : Wait(Start::AlwaysWaits, Where) {}
    bool IsOver() override { return true; }
};

/// Goes on after the next frame's updates.
using NextFrame = NextResumePoint<ResumePoint::Update>;
/// Goes on after the frame is drawn.
using EndOfFrame = NextResumePoint<ResumePoint::EndOfFrame>;
/// Goes on after the next physics step.
using NextFixedStep = NextResumePoint<ResumePoint::FixedStep>;

/// Seconds that a clock may fall short of a deadline and still count as there: sixty sixtieths must make a second,
/// though their sum falls a little short.
inline constexpr double kTimeRoundingSlack = 1e-7;

template <double (*Now)()>
class SecondsOn final : public Wait {
public:
    explicit SecondsOn(double seconds) : deadline(Now() + seconds) {}
    bool IsOver() override { return Now() >= deadline - kTimeRoundingSlack; }

private:
    double deadline;
};

using Seconds = SecondsOn<&Time::Now>;
using UnscaledSeconds = SecondsOn<&Time::Unscaled>;
using RealSeconds = SecondsOn<&Time::Real>;

/// Goes on once `condition()` is true.
template <class Condition>
class Until final : public Wait {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "GCC 12 destroys such a temporary twice inside co_await: capture by reference, or name it first");

public:
    explicit Until(Condition condition) : condition(condition) {}
    bool IsOver() override { return static_cast<bool>(condition()); }

private:
    Condition condition;
};

/// A named condition is used where it stands; a temporary one is kept.
template <class Condition>
Until(Condition&&) -> Until<Condition>;

}  // namespace Platform
