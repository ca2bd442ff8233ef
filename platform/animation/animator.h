#pragma once

#include "platform/animation/animated_component.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/pose_mixer.h"
#include "platform/model/poser.h"

namespace Platform {

/// Plays a controller's states on the objects below it. Deactivating it returns it to the first state.
class Animator : public AnimatedComponent, public IPoser {
public:
    Asset<AnimatorController> Controller;
    float Speed = 1;
    /// Leaves the bones alone until a skin below it is drawn, which saves the work for everybody out of view.
    /// Game rules must then not depend on where a bone is.
    bool PoseOnlyWhenDrawn = false;

    void Describe(Fields& fields) override;
    void OnDisable() override;
    void Pose() override;

    // Many kinds of characters share their code, so a parameter that this controller lacks is ignored, and reads 0.
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// A trigger that no transition takes in this frame lapses, so that it cannot go off at some later, odd moment.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Goes to the start of a state, over `fadeSeconds`. Throws for an unknown one.
    void Play(std::string_view stateName, float fadeSeconds = 0);
    /// The state it is in, or is fading into.
    std::string_view StateName() const;

    /// Plays `replacement` wherever the controller has the clip of that name; an empty one puts the original back.
    void OverrideClip(const std::string& clipName, Asset<AnimationClip> replacement);

protected:
    void Advance(float seconds) override;

private:
    struct Value {
        float set = 0;
        float smoothed = 0;
    };

    /// One playing state. The last is the current one, and the others are fading out.
    struct Layer {
        int state;
        double progress;
        float weight;
    };

    /// False without a controller.
    bool Prepare();
    void Enter(int state, float fadeSeconds);
    void TakeTransition();
    void AdvanceLayers(float seconds);
    /// Calls `visit(clip, speed, weight)` for each clip that has a share in `motion`.
    void ForEachClip(const AnimatorController::Motion& motion, float weight, const auto& visit) const;

    std::vector<Value> values;  ///< By parameter.
    std::vector<Layer> layers;
    float fadeDuration = 0;
    OrderedMap<std::string, Asset<AnimationClip>> overrides;
    PoseMixer mixer;
    bool isPosed = false;
};

}  // namespace Platform
