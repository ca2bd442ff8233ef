/*
 * Steps a controller's states and mixes their clips into a pose. Each `Advance` takes at most one
 * transition, smooths the parameters, moves the layers on and then poses, unless posing is left to
 * whoever calls `Pose`. Layers hold the playing states, oldest first, with weights that add up to
 * 1. `Prepare` sets up values and layers on first use, so public calls may come before the first
 * frame.
 */
#include "platform/animation/animator.h"

namespace Platform {
namespace {

const RegisterComponent<Animator> kAnimator;

using Motion = AnimatorController::Motion;
using ParameterKind = AnimatorController::Parameter::Kind;

constexpr std::size_t kMostLayers = 4;

}  // namespace

void Animator::Describe(Fields& fields) {
    AnimatedComponent::Describe(fields);
    fields("Controller", Controller)("Speed", Speed)("PoseOnlyWhenDrawn", PoseOnlyWhenDrawn);
}

void Animator::OnDisable() {
    AnimatedComponent::OnDisable();
    // Disabling only the component keeps its state. When the object itself is inactive, the
    // emptied layers make `Prepare` start again from the first state.
    if (Object().IsActiveInHierarchy()) return;
    values.clear();
    layers.clear();
}

// Walks down nested blends, splitting the weight at each level. With members at 0 and 2 and a
// smoothed value of 0.5, `share` is 0.25, so they get 0.75 and 0.25 of the weight. Beyond either
// end, the end member stands on both sides. The members must be sorted by `At`, which loading the
// controller sees to.
void Animator::ForEachClip(const Motion& motion, float weight, const auto& visit) const {
    if (weight <= 0) return;
    if (motion.Blend.empty()) {
        const Asset<AnimationClip>* replacement = motion.Clip ? overrides.Find(motion.Clip->Name) : nullptr;
        if (motion.Clip) visit(replacement ? *replacement : motion.Clip, motion.Speed, weight);
        return;
    }
    const float value = values[motion.ParameterIndex].smoothed;
    const auto next = std::ranges::upper_bound(motion.Blend, value, {}, &Motion::At);
    const Motion& below = next == motion.Blend.begin() ? *next : next[-1];
    const Motion& above = next == motion.Blend.end() ? below : *next;
    const float share = InverseLerp(below.At, above.At, value);
    ForEachClip(below, weight * (1 - share), visit);
    ForEachClip(above, weight * share, visit);
}

void Animator::Pose() {
    // `Prepare` must come first, since entering the first state clears `isPosed`. After that,
    // further calls do nothing until the next step or change of state.
    if (!Prepare() || std::exchange(isPosed, true)) return;
    for (const Layer& layer : layers) {
        const AnimatorController::State& state = Controller->States[layer.state];
        // Progress counts whole plays, so 2.25 is a quarter into a looping state, while a state
        // that does not loop holds its end.
        const auto phase = static_cast<float>(state.Loop ? glm::fract(layer.progress) : std::min(layer.progress, 1.0));
        ForEachClip(state, layer.weight, [&](const Asset<AnimationClip>& clip, float, float weight) {
            mixer.Add(Object(), clip, phase * clip->Length, weight);
        });
    }
    mixer.Apply();
}

void Animator::SetFloat(std::string_view name, float value) {
    const int index = Prepare() ? Controller->FindParameter(name) : -1;
    if (index >= 0) values[index].set = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Controller ? Controller->FindParameter(name) : -1;
    // This cannot prepare the values itself, so it reads 0 until something else has.
    return index >= 0 && index < std::ssize(values) ? values[index].set : 0;
}

void Animator::Play(std::string_view stateName, float fadeSeconds) {
    const int state = Prepare() ? Controller->FindState(stateName) : -1;
    if (state < 0) throw Error("The animator of {} has no state \"{}\"", Object().Path(), stateName);
    Enter(state, fadeSeconds);
}

std::string_view Animator::StateName() const {
    return Controller ? Controller->States.at(layers.empty() ? 0 : layers.back().state).Name : std::string_view();
}

void Animator::OverrideClip(const std::string& clipName, Asset<AnimationClip> replacement) {
    if (replacement) {
        overrides[clipName] = std::move(replacement);
    } else {
        overrides.Remove(clipName);
    }
}

void Animator::Advance(float seconds) {
    if (!Prepare()) return;
    // Must run before triggers are cleared below, or no transition would ever see one.
    TakeTransition();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const AnimatorController::Parameter& parameter = Controller->Parameters[i];
        Value& value = values[i];
        if (parameter.Type == ParameterKind::Trigger) value.set = 0;
        const bool isSettled = parameter.Smoothing <= 0 || std::abs(value.smoothed - value.set) < 1e-3f;
        // The remaining gap shrinks by the same factor over the same time at any frame rate. After
        // one `Smoothing` period about 0.37 of it is left, so a change from 0 to 1 has reached
        // 0.63. Transitions look at the set value, and only blends at the smoothed one.
        value.smoothed =
            isSettled ? value.set : Lerp(value.set, value.smoothed, std::exp(-seconds / parameter.Smoothing));
    }
    AdvanceLayers(seconds * Speed);
    isPosed = false;
    if (!PoseOnlyWhenDrawn) Pose();
}

bool Animator::Prepare() {
    if (!Controller) return false;
    if (layers.empty()) {
        values.assign(Controller->Parameters.size(), {});
        layers.reserve(kMostLayers);
        Enter(0, 0);
    }
    return true;
}

void Animator::Enter(int state, float fadeSeconds) {
    if (fadeSeconds <= 0) layers.clear();
    // When full, the oldest layer hands its weight to the next before it goes, which keeps the sum
    // at 1.
    if (layers.size() == kMostLayers) {
        layers[1].weight += layers[0].weight;
        layers.erase(layers.begin());
    }
    // A lone layer has full weight at once; otherwise it starts at 0 and `AdvanceLayers` fades it
    // in.
    layers.push_back({state, 0, layers.empty() ? 1.0f : 0.0f});
    fadeDuration = fadeSeconds;
    isPosed = false;
}

void Animator::TakeTransition() {
    const auto holds = [&](const AnimatorController::Condition& condition) {
        const float value = values[condition.ParameterIndex].set;
        return value > condition.Above && value < condition.Below;
    };
    for (const int index : Controller->TransitionsFrom[layers.back().state]) {
        const AnimatorController::Transition& transition = Controller->Transitions[index];
        if ((!transition.AtEnd || layers.back().progress >= 1) && std::ranges::all_of(transition.Conditions, holds)) {
            return Enter(transition.ToIndex, transition.Duration);
        }
    }
}

void Animator::AdvanceLayers(float seconds) {
    // The clips of a blend keep in step, at a pace between their own, so that feet do not cross.
    for (Layer& layer : layers) {
        // Equal shares of a 1-second and a 0.5-second clip at speed 1 give 0.5 + 1 = 1.5 plays a
        // second. Without any clip that has a length, progress goes straight to 1, so a transition
        // that waits for the end may leave.
        float pace = 0;
        ForEachClip(Controller->States[layer.state], 1,
                    [&](const Asset<AnimationClip>& clip, float speed, float weight) {
                        if (clip->Length > 0) pace += weight * speed / clip->Length;
                    });
        layer.progress = pace > 0 ? layer.progress + pace * seconds : 1;
    }
    if (layers.size() == 1) return;

    // If the newest layer goes from 0.5 to 0.75, the others are halved, from 0.5 in all to 0.25.
    // Neither divisor is 0: an instant entry leaves one layer, and a layer that reaches 1 removes
    // the others. `Speed` scales the fade too.
    const float before = layers.back().weight, after = std::min(before + seconds / fadeDuration, 1.0f);
    for (Layer& layer : layers) layer.weight *= (1 - after) / (1 - before);
    layers.back().weight = after;
    if (after == 1) layers.erase(layers.begin(), layers.end() - 1);
}

}  // namespace Platform
