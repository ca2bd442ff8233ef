#pragma once

#include "foundation/common.h"
#include "platform/ui/image.h"

// Small components that move or size an interface element by themselves.
namespace Tallowick::UI {

/// Scales an element once, on its first frame, to fit its parent's width, height, or whichever is tighter.
class UISimpleRectMatchScaler : public Component {
public:
    enum class EMatchMode { Width = 0, Height = 1, Expand = 2 };

    void Describe(Fields& fields) override { fields("_matchMode", _matchMode); }
    void OnStart() override;

private:
    EMatchMode _matchMode = EMatchMode::Expand;
};

/// Spins an element at a steady speed, as a loading mark does.
class UISimpleRotation : public Component {
public:
    void Describe(Fields& fields) override { fields("_rotationSpeed", _rotationSpeed); }
    void OnUpdate() override;

    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }

private:
    float _rotationSpeed = 0;  ///< Degrees a second; a positive speed turns anticlockwise.
    float _rot = 0;            ///< Degrees, from 0 to 360.
};

}  // namespace Tallowick::UI

namespace Tallowick::UI::Util {

/// Scrolls the texture of a raw image without end, as drifting clouds or a patterned backdrop do.
class FlowingRawImage : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Platform::UI::RawImage> _rawImage;
    float _flowingSpeed_X = -0.1f;  ///< Textures a second.
    float _flowingSpeed_Y = 0.1f;
    Rect _uvRect{Vec2(0), Vec2(1)};
};

}  // namespace Tallowick::UI::Util
