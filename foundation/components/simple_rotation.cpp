/*
 * Keeps its own Euler angles, read once at the start, adds speed times frame time to them and
 * writes the whole rotation back each frame.
 */
#include "foundation/components/simple_rotation.h"

namespace Tallowick {
namespace {

const RegisterComponent<SimpleRotation> kSimpleRotation;

}  // namespace

void SimpleRotation::Describe(Fields& fields) {
    fields("_x", _x)("_y", _y)("_z", _z)("_speedX", _speedX)("_speedY", _speedY)("_speedZ", _speedZ);
}

void SimpleRotation::OnStart() {
    _rot = ToEuler(GetTransform().LocalRotation());
    const bool anyAxis = _x || _y || _z;
    const bool anySpeed = _speedX != 0 || _speedY != 0 || _speedZ != 0;
    _enableRot = anyAxis && anySpeed;
}

void SimpleRotation::OnUpdate() {
    if (!_enableRot) return;
    const float delta = Time::Delta();
    // At 90 degrees a second, a frame of 0.02 s adds 1.8 degrees.
    if (_x) _rot.x += _speedX * delta;
    if (_y) _rot.y += _speedY * delta;
    if (_z) _rot.z += _speedZ * delta;
    // This replaces the local rotation, so a turn made elsewhere after the start is lost.
    GetTransform().SetLocalRotation(FromEuler(_rot));
}

}  // namespace Tallowick
