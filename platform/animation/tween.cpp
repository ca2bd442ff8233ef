/*
 * Lets callers set up, end and combine tweens through light handles. Settings go straight into the
 * `TweenState`, while killing and seeking are left to the `TweenRunner` that owns it. `Append`,
 * `Join` and `AppendCallback` all end in `Insert`, which lengthens the sequence and moves the
 * part's state out of the runner into it.
 */
#include "platform/animation/tween.h"

#include "platform/animation/tween_runner.h"
#include "platform/scene/engine.h"

namespace Platform {

Tween Tween::SetEase(Ease ease) const {
    if (state) state->Ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (state) state->Delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (state) {
        // Any negative count means for ever, and 0 becomes 1, so that a last loop exists to end
        // on.
        state->Loops = count < 0 ? kForever : std::max(count, 1);
        state->LoopType = type;
    }
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (state) state->IgnoresTimeScale = true;
    return *this;
}

Tween Tween::OnComplete(Ref<const Referable> owner, std::function<void()> action) const {
    if (IsRunning()) {
        state->CompletionOwner = owner.GetHandle();
        state->OnComplete = std::move(action);
    }
    return *this;
}

bool Tween::IsRunning() const {
    // A part is not running by itself, so through its old handle it can no longer be killed,
    // completed or added elsewhere.
    return state && !state->IsKilled && !state->IsPart && state->Target.IsAlive();
}

void Tween::Kill() const {
    if (IsRunning()) Engine::Local<TweenRunner>().Kill(*state);
}

void Tween::Complete() const {
    if (IsRunning() && state->Loops != kForever) Engine::Local<TweenRunner>().Seek(*state, state->Length());
    // Seeking to the end has normally killed the tween already; this is for an endless one, which
    // has no end to seek.
    Kill();
}

Sequence::Sequence(Ref<const Referable> target) : Tween(Engine::Local<TweenRunner>().Start(target.GetHandle(), 0)) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(Tween part) const {
    // Noted before `Insert` lengthens the sequence. After two appended parts of one second each it
    // is 1, so a `Join` starts with the second.
    if (state) state->LastAppendStart = state->Duration;
    return Join(part);
}

Sequence Sequence::Join(Tween part) const {
    return Insert(state ? static_cast<float>(state->LastAppendStart) : 0, part);
}

Sequence Sequence::Insert(float seconds, Tween part) const {
    if (!IsRunning() || !part.IsRunning()) return *this;
    if (part.state->Loops == kForever || part.state == state || part.state->Elapsed > 0) {
        throw Error("Only a new tween with an end can be a part of a sequence");
    }
    // A one-second part inserted at 0.5 leaves a three-second sequence at 3.
    state->Duration = std::max(state->Duration, seconds + part.state->Length());
    state->Parts.push_back({seconds, Engine::Local<TweenRunner>().Take(*part.state)});
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (state) state->LastAppendStart = std::exchange(state->Duration, state->Duration + seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Ref<const Referable> owner, std::function<void()> action) const {
    // An empty sequence has length 0, so it completes, and calls the action, as soon as the outer
    // one reaches it.
    return Append(Sequence(owner).OnComplete(owner, std::move(action)));
}

}  // namespace Platform
