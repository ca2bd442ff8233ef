#pragma once

#include "foundation/common.h"
#include "platform/base/curve.h"

namespace Tallowick::SimpleTF {

/// A named placement for the transform animators: the object's own world position, world rotation and local scale.
class SimpleTransformInfo : public Component {
public:
    std::string Key;  ///< What the animators ask for it by.

    void Describe(Fields& fields) override { fields("Key", Key); }
};

/// A named easing curve of an animator, over 0..1 of the animation's time.
struct CurveInfo {
    std::string Key;
    Platform::Curve Curve;

    void Describe(Fields& fields) { fields("Key", Key)("Curve", Curve); }
};

}  // namespace Tallowick::SimpleTF
