#pragma once

#include "platform/animation/animated_component.h"
#include "platform/animation/pose_mixer.h"
#include "platform/scene/references.h"

namespace Platform {

/// A short staged scene: objects appear, clips play and methods are called, each at its time.
class TimelinePlayer : public AnimatedComponent {
public:
    /// `Target` is active from `Start` until `End`, and inactive for the rest of the timeline.
    struct Appearance {
        Ref<SceneObject> Target;
        float Start = 0, End = 0;

        void Describe(Fields& fields) { fields("Target", Target)("Start", Start)("End", End); }
    };

    /// `Clip` plays on `Target` from `Start` on, until a later performance takes the same target over.
    struct Performance {
        Ref<SceneObject> Target;
        Asset<AnimationClip> Clip;
        float Start = 0;
        bool Loop = false;

        void Describe(Fields& fields) { fields("Target", Target)("Clip", Clip)("Start", Start)("Loop", Loop); }
    };

    struct Cue {
        float Time = 0;
        MethodCall Call;

        void Describe(Fields& fields) { fields("Time", Time)("Call", Call); }
    };

    float Duration = 0;  ///< Seconds, like all times here.
    bool PlayOnEnable = true;
    std::vector<Appearance> Appearances;
    std::vector<Performance> Performances;
    std::vector<Cue> Cues;
    Event<> Finished;

    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// From the beginning.
    void Play();
    /// Leaves everything as it stands.
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    float Elapsed() const { return elapsed; }

protected:
    void Advance(float seconds) override;

private:
    void Stage();
    bool IsOnStage(const Performance& performance) const;

    PoseMixer mixer;
    float elapsed = 0;
    float cuedUntil = -1;
    bool isPlaying = false;
};

}  // namespace Platform
