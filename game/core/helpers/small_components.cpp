/*
 * Registers three small scene components through static objects, and implements the one that
 * shifts a target by setting its local position outright.
 */
#include "game/core/helpers/small_components.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<Rotator> kRotator;
const RegisterComponent<ApplyOffsetForChildren> kApplyOffsetForChildren;
const RegisterComponent<OnAwakeEnableOtherObject> kOnAwakeEnableOtherObject;

}  // namespace

void ApplyOffsetForChildren::Describe(Fields& fields) {
    fields("target", target)("offset", offset);
    fields.Method("ApplyOffset", this, &ApplyOffsetForChildren::ApplyOffset);
    fields.Method("ResetOffset", this, &ApplyOffsetForChildren::ResetOffset);
}

void ApplyOffsetForChildren::OnStart() {
    // A target that is already set wins; with no children either, it stays empty and MoveTarget
    // does nothing.
    if (!target && !Object().Children().empty()) target = Object().Children().front()->GetTransform();
}

void ApplyOffsetForChildren::MoveTarget(const Vec3& localPosition) const {
    if (target) target->SetLocalPosition(localPosition);
}

}  // namespace Tarnmoor
