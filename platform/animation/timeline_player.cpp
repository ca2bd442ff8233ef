/*
 * Plays a staged scene from one clock, `elapsed`. `Play` rewinds it and stages the first moment at
 * once; each `Advance` moves it on, stages the new moment, calls the cues just passed and, at
 * `Duration`, raises `Finished`. `Stage` works out from the clock who is shown and which clip
 * plays, while cues need `cuedUntil` to be called once per run.
 */
#include "platform/animation/timeline_player.h"

namespace Platform {
namespace {

const RegisterComponent<TimelinePlayer> kTimelinePlayer;

}  // namespace

void TimelinePlayer::Describe(Fields& fields) {
    AnimatedComponent::Describe(fields);
    fields("Duration", Duration)("PlayOnEnable", PlayOnEnable);
    fields("Appearances", Appearances)("Performances", Performances)("Cues", Cues);
    fields.Method("Play", this, &TimelinePlayer::Play).Method("Stop", this, &TimelinePlayer::Stop);
}

void TimelinePlayer::OnEnable() {
    AnimatedComponent::OnEnable();
    if (PlayOnEnable) Play();
}

void TimelinePlayer::Play() {
    elapsed = 0;
    // Below zero, so that a cue at time 0 still counts as passed in the first `Advance`.
    cuedUntil = -1;
    isPlaying = true;
    Stage();
}

void TimelinePlayer::Advance(float seconds) {
    if (!isPlaying) return;
    elapsed = std::min(elapsed + seconds, Duration);
    Stage();
    const float before = std::exchange(cuedUntil, elapsed);
    for (const Cue& cue : Cues) {
        // Going from 0.5 to 0.6 calls a cue at 0.6 but not one at 0.5, which had its turn. A cue
        // may itself call `Stop`, which ends the loop's calls, or `Play`, which puts `cuedUntil`
        // back to -1 and so leaves the remaining cues to the new run.
        if (isPlaying && cue.Time > before && cue.Time <= cuedUntil) Guarded(cue.Call);
    }
    // The flag falls before the event, so a listener can call `Play` again. If a cue stopped the
    // timeline in this very step, `Finished` is not raised.
    if (elapsed >= Duration && std::exchange(isPlaying, false)) Finished.Raise();
}

void TimelinePlayer::Stage() {
    for (const Appearance& appearance : Appearances) {
        // One object may appear more than once, and one that stays to the end is left standing.
        const bool isShown = std::ranges::any_of(Appearances, [&](const Appearance& any) {
            return any.Target == appearance.Target && elapsed >= any.Start &&
                   (elapsed < any.End || any.End >= Duration);
        });
        if (appearance.Target) appearance.Target->SetActive(isShown);
    }
    for (const Performance& performance : Performances) {
        if (!IsOnStage(performance)) continue;
        const float into = elapsed - performance.Start, length = performance.Clip->Length;
        mixer.Add(*performance.Target, performance.Clip, performance.Loop && length > 0 ? Repeat(into, length) : into,
                  1);
    }
    // Runs even with nobody on stage: after a rewind, objects animated earlier go back to their
    // rest values.
    mixer.Apply();
}

bool TimelinePlayer::IsOnStage(const Performance& performance) const {
    const auto takesOver = [&](const Performance& other) {
        return other.Target == performance.Target && other.Start > performance.Start && other.Start <= elapsed;
    };
    return performance.Target && performance.Clip && performance.Start <= elapsed &&
           std::ranges::none_of(Performances, takesOver);
}

}  // namespace Platform
