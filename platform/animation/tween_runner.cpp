/*
 * Moves every running tween on once in each `Phase::Tweens`. `Step` calls `Seek`, which calls
 * `GoTo` to turn the time into a loop and a position; `Show` then passes the eased fraction to
 * `Apply` or, in a sequence, sends the position on to the `GoTo` of its parts. Killing just marks
 * a tween, and the list shrinks only at the end of `Step`, so callbacks may start, take or kill
 * tweens during the walk. `Start`, `Take` and `Kill` keep the tallies per target in line with the
 * list.
 */
#include "platform/animation/tween_runner.h"

#include <limits>

#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

/// Durations are floats and frames are sixtieths, so an end that is meant to fall on a frame is missed by a hair.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

double TweenState::Length() const {
    // The delay counts once: 0.5 of delay and three loops of 2 make 6.5.
    return Loops == kForever ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops;
}

void TweenState::GoTo(double seconds, TweenState& root) {
    // Nothing is shown during the delay, so the start value is read after it. Once begun, a tween
    // may be sent back before its delay and then shows its start.
    if (!Target.IsAlive() || (!hasBegun && seconds < Delay)) return;
    hasBegun = true;

    const bool isAtEnd = seconds >= Length() - kRoundingSlack;
    const double played = std::max(seconds - Delay, 0.0);
    // With three loops of 2 seconds, 4.5 played is loop 2 at 0.5. The end belongs to the last
    // loop, not to a fourth, and a duration of 0 must not be divided by.
    const auto loop = isAtEnd ? Loops - 1 : Duration > 0 ? static_cast<std::int64_t>(played / Duration) : 0;
    const auto directed = [&](std::int64_t inLoop, double position) {
        return LoopType == LoopType::Yoyo && inLoop % 2 == 1 ? Duration - position : position;
    };
    // A step rarely lands on a loop's border. Showing the old loop's end and the new one's
    // beginning lets the parts of a sequence finish and then rewind before they play again.
    if (loop > shownLoop) {
        Show(directed(shownLoop, Duration), root);
        Show(directed(loop, 0), root);
    }
    shownLoop = loop;
    Show(directed(loop, isAtEnd ? Duration : played - Duration * static_cast<double>(loop)), root);

    // `isComplete` keeps the callback to one call per arrival at the end; going back clears it, so
    // a part completes anew in the next loop.
    if (std::exchange(isComplete, isAtEnd) || !isAtEnd || root.IsKilled) return;
    // A finished tween no longer counts as running when its callback asks.
    if (this == &root) Engine::Local<TweenRunner>().Kill(root);
    if (CompletionOwner.IsAlive()) Guarded(OnComplete);
}

void TweenState::Show(double position, TweenState& root) {
    if (root.IsKilled) return;
    const float fraction = Eased(Ease, Duration > 0 ? static_cast<float>(position / Duration) : 1);
    if (Apply) return Apply(fraction);

    // A linear sequence keeps the exact double instead of a position rounded through the float
    // fraction.
    if (Ease != Ease::Linear) position = fraction * Duration;
    const double before = std::exchange(shownPosition, position);
    const bool isForward = position >= before;
    for (std::size_t i = 0; i < Parts.size() && !root.IsKilled; ++i) {
        // Going back, later parts are undone first, so that of several parts changing one value
        // the earliest has the last word.
        const Part& part = Parts[isForward ? i : Parts.size() - 1 - i];
        // Tests whether the stretch just moved touches the part. A callback at 1.0 has no length,
        // yet a step from 0.9 to 1.1 catches it.
        const bool isPassed = std::max(before, position) >= part.Start - kRoundingSlack &&
                              std::min(before, position) <= part.Start + part.State->Length();
        // Going back to the very start re-arms a callback that stands there.
        const double into = !isForward && position <= part.Start ? -1 : std::max(position - part.Start, 0.0);
        // The slack can let a part in a hair early; `into` is then held at 0, since a negative
        // time would count as not begun.
        if (isPassed) part.State->GoTo(into, root);
    }
}

TweenRunner::TweenRunner() {
    Engine::Current().On(Phase::Tweens).Subscribe(this, &TweenRunner::Step);
}

TweenState& TweenRunner::Start(Handle target, float seconds) {
    // Each state has its own allocation, so references to it survive when the list grows.
    TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
    tween.Target = target;
    tween.Duration = std::max(seconds, 0.0f);
    AddToTally(target, +1);
    return tween;
}

std::unique_ptr<TweenState> TweenRunner::Take(TweenState& tween) {
    AddToTally(tween.Target, -1);
    tween.IsPart = true;
    // Leaves a null in the list, which is why the loops test for one. The tween must still be in
    // the list, as the search result is used unchecked.
    return std::move(
        *std::find_if(tweens.rbegin(), tweens.rend(), [&](const auto& own) { return own.get() == &tween; }));
}

void TweenRunner::Kill(TweenState& tween) {
    // Killing twice must lower the tally once.
    if (!std::exchange(tween.IsKilled, true)) AddToTally(tween.Target, -1);
}

void TweenRunner::KillAll(Handle target) {
    for (std::size_t i = 0; i < tweens.size() && IsAnyRunning(target); ++i) {
        if (tweens[i] && tweens[i]->Target == target) Kill(*tweens[i]);
    }
}

bool TweenRunner::IsAnyRunning(Handle target) const {
    // Handle indices are reused; the generation tells a new object from the former holder of its
    // slot.
    return target.IsAlive() && target.Index < tallies.size() && tallies[target.Index].count > 0 &&
           tallies[target.Index].generation == target.Generation;
}

void TweenRunner::Seek(TweenState& tween, double seconds) {
    tween.Elapsed = seconds;
    if (!tween.Target.IsAlive() || !Guarded([&] { tween.GoTo(seconds, tween); })) Kill(tween);
}

int TweenRunner::Count() const {
    const auto isRunning = [](const auto& tween) { return tween && !tween->IsKilled && tween->Target.IsAlive(); };
    return static_cast<int>(std::ranges::count_if(tweens, isRunning));
}

void TweenRunner::Step() {
    const float delta = Time::Delta(), unscaledDelta = Time::UnscaledDelta();
    // The count is fixed beforehand, so tweens started by a callback wait for the next step.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* tween = tweens[i].get();
        if (tween && !tween->IsKilled) Seek(*tween, tween->Elapsed + (tween->IgnoresTimeScale ? unscaledDelta : delta));
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || tween->IsKilled; });
}

void TweenRunner::AddToTally(Handle target, int change) {
    if (!target.IsAlive()) return;
    if (target.Index >= tallies.size()) tallies.resize(target.Index + 1);
    Tally& tally = tallies[target.Index];
    tally = {target.Generation, (tally.generation == target.Generation ? tally.count : 0) + change};
}

}  // namespace Platform
