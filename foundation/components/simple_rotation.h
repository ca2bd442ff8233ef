#pragma once

#include "foundation/common.h"

namespace Tallowick {

/// Spins its object about its own axes, each at a speed of its own, in scaled time.
class SimpleRotation : public Component {
public:
    void Describe(Fields& fields) override;
    /// Whether it turns at all is decided here, once: it does when an axis is on and a speed is not zero.
    void OnStart() override;
    void OnUpdate() override;

    bool EnableX() const { return _x; }
    bool EnableY() const { return _y; }
    bool EnableZ() const { return _z; }
    void SetEnableX(bool value) { _x = value; }
    void SetEnableY(bool value) { _y = value; }
    void SetEnableZ(bool value) { _z = value; }
    float SpeedX() const { return _speedX; }
    float SpeedY() const { return _speedY; }
    float SpeedZ() const { return _speedZ; }
    void SetSpeedX(float value) { _speedX = value; }
    void SetSpeedY(float value) { _speedY = value; }
    void SetSpeedZ(float value) { _speedZ = value; }

private:
    bool _x = false, _y = false, _z = false;      ///< The local axes that turn.
    float _speedX = 0, _speedY = 0, _speedZ = 0;  ///< Degrees a second about each.
    bool _enableRot = false;                      ///< Whether it turns, as decided when it started.
    Vec3 _rot{0};                                 ///< The local Euler angles it has reached, in degrees.
};

}  // namespace Tallowick
