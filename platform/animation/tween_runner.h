#pragma once

#include <memory>
#include <vector>

#include "platform/animation/tween.h"

namespace Platform {

/// One tween: either a change of a value or a sequence of parts.
struct TweenState : Referable {
    struct Part {
        double Start;  ///< Seconds into the sequence.
        std::unique_ptr<TweenState> State;
    };

    Handle Target;
    double Duration = 0;  ///< Seconds of one loop.
    double Delay = 0;
    Platform::Ease Ease = Platform::Ease::OutQuad;
    int Loops = 1;
    Platform::LoopType LoopType = Platform::LoopType::Restart;
    bool IgnoresTimeScale = false;

    std::function<void(float)> Apply;  ///< Sets the value for an eased fraction of the way.
    std::vector<Part> Parts;
    double LastAppendStart = 0;
    Handle CompletionOwner;
    std::function<void()> OnComplete;

    double Elapsed = 0;
    bool IsKilled = false;
    bool IsPart = false;

    /// Seconds from its start to its end, with the delay and all loops.
    double Length() const;
    /// Shows the state `seconds` after its start. It stops short once `root`, which it is or is a part of, is killed.
    void GoTo(double seconds, TweenState& root);

private:
    void Show(double position, TweenState& root);

    double shownPosition = 0;  ///< Within the loop.
    std::int64_t shownLoop = 0;
    bool hasBegun = false;
    bool isComplete = false;
};

/// Owns the running tweens and steps them, oldest first.
class TweenRunner : public Referable {
public:
    TweenRunner();

    TweenState& Start(Handle target, float seconds);
    /// Gives up a tween, for a sequence to own.
    std::unique_ptr<TweenState> Take(TweenState& tween);
    void Kill(TweenState& tween);
    void KillAll(Handle target);
    bool IsAnyRunning(Handle target) const;
    /// Puts the tween at `seconds` after its start. What it throws is logged and ends it.
    void Seek(TweenState& tween, double seconds);
    int Count() const;

private:
    /// How many tweens one target has. Stacks ask that of every item in every frame.
    struct Tally {
        std::uint32_t generation = 0;
        int count = 0;
    };

    void Step();
    void AddToTally(Handle target, int change);

    std::vector<std::unique_ptr<TweenState>>
        tweens;                  ///< The killed and the taken stay or leave gaps until a step ends.
    std::vector<Tally> tallies;  ///< By the target's handle index.
};

}  // namespace Platform
