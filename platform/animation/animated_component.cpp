/*
 * Calls `Advance` in the animation phase while the component is enabled, reading `IgnoreTimeScale`
 * anew each time to choose scaled or unscaled time.
 */
#include "platform/animation/animated_component.h"

#include "platform/scene/shorthands.h"

namespace Platform {

void AnimatedComponent::OnEnable() {
    subscription = Engine::Current().On(Phase::Animation).Subscribe(this, [this] {
        Advance(IgnoreTimeScale ? Time::UnscaledDelta() : Time::Delta());
    });
}

void AnimatedComponent::OnDisable() {
    Engine::Current().On(Phase::Animation).Unsubscribe(subscription);
}

}  // namespace Platform
