/*
 * Plays a scale curve over a short time on each click, multiplying the resting scale taken at
 * creation, so repeated clicks never add up.
 */
#include "uikit/buttons/simple_click_animation.h"

namespace Tallowick::UIv2 {
namespace {

const RegisterComponent<SimpleClickAnimation> kSimpleClickAnimation;

}  // namespace

Curve SimpleClickAnimation::BasicCurve() {
    // At the default 0.25 s, the peak at 0.298 of the way comes after about 0.075 s.
    return Curve({{0, 1, 1.485121f, 1.485121f},
                  {0.2984212f, 1.200003f, 0.01557483f, 0.01557483f},
                  {1, 1, -0.5665656f, -0.5665656f}});
}

void SimpleClickAnimation::Describe(Fields& fields) {
    fields("_style", _style)("_duration", _duration)("_curve", _curve);
    fields.Method("OnClickButton", this, &SimpleClickAnimation::OnClickButton);
}

void SimpleClickAnimation::OnClickButton() {
    if (!Object().IsActiveInHierarchy() || _style != EAnimationStyle::Bounce) return;
    // Two routines would both write the scale in each frame, so the old one ends first.
    _coPlayAnimation.Stop();
    _coPlayAnimation = StartRoutine(PlayAnimation());
}

Routine SimpleClickAnimation::PlayAnimation() {
    const float limit = _duration;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the resting
    // scale.
    for (float timer = 0; timer < limit; timer += Time::Delta()) {
        GetTransform().SetLocalScale(_orgScale * _curve.Evaluate(timer / limit));
        co_await NextFrame();
    }
    GetTransform().SetLocalScale(_orgScale);
}

}  // namespace Tallowick::UIv2
