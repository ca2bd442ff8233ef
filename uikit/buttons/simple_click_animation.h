#pragma once

#include "foundation/common.h"
#include "platform/base/curve.h"

namespace Tallowick::UIv2 {

/// Makes a button bounce when it is tapped: a button's `OnClick` names `OnClickButton`.
class SimpleClickAnimation : public Component {
public:
    enum class EAnimationStyle { Bounce = 0 };

    /// Up from 1 to about 1.2 in the first third, and back.
    static Curve BasicCurve();

    void Describe(Fields& fields) override;
    void OnCreate() override { _orgScale = GetTransform().LocalScale(); }
    void OnEnable() override { GetTransform().SetLocalScale(_orgScale); }
    /// A disabled component's routines would go on, so the bounce is stopped here; the next enable rests the scale.
    void OnDisable() override { std::exchange(_coPlayAnimation, {}).Stop(); }

    /// Starts the bounce again from the curve's start, from wherever a running one has got to.
    void OnClickButton();

private:
    Routine PlayAnimation();

    EAnimationStyle _style = EAnimationStyle::Bounce;
    float _duration = 0.25f;      ///< Seconds of one bounce.
    Curve _curve = BasicCurve();  ///< The scale over the bounce's time, from 0 to 1.
    RoutineHandle _coPlayAnimation;
    Vec3 _orgScale{0};  ///< The scale at rest.
};

}  // namespace Tallowick::UIv2
