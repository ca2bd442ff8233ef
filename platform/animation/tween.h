#pragma once

#include <functional>

#include "platform/animation/ease.h"
#include "platform/base/ref.h"

namespace Platform {

struct TweenState;

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// Names a running value animation; see tweens.h for making one. Once that has ended, every operation does nothing.
///
/// A tween ends with its target. It keeps running while the target is merely inactive.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state(state) {}

    /// The default is `OutQuad`, and `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays it `count` times in all, or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs it on unscaled time, so that it moves while the game stands still.
    Tween IgnoreTimeScale() const;
    /// Calls `action` when it has played to its end, unless `owner` is gone by then. Killing it does not.
    Tween OnComplete(Ref<const Referable> owner, std::function<void()> action) const;

    bool IsRunning() const;
    /// Ends it where it stands.
    void Kill() const;
    /// Jumps to its end and completes. One that loops for ever is killed.
    void Complete() const;

protected:
    Ref<TweenState> state;

    friend class Sequence;
};

/// A tween made of others, which it takes over: from then on they are neither killed nor found by their own targets.
/// Set a part's ease, delay and loops before adding it.
class Sequence : public Tween {
public:
    explicit Sequence(Ref<const Referable> target);

    /// Starts `part` when everything added so far has ended.
    Sequence Append(Tween part) const;
    /// Starts `part` together with the one appended last.
    Sequence Join(Tween part) const;
    Sequence Insert(float seconds, Tween part) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Ref<const Referable> owner, std::function<void()> action) const;
};

}  // namespace Platform
