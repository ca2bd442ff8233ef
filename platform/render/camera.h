#pragma once

#include "platform/render/roster.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// What a camera wipes before it draws.
enum class ClearMode { SolidColor, DepthOnly, Nothing };

/// Looks along its object's forward axis and draws what it sees to the screen or into a texture.
/// Its geometry works the same in an engine that draws nothing.
class Camera : public Component {
public:
    float FieldOfView = 60;  ///< Degrees from the bottom of the view to its top.
    bool IsOrthographic = false;
    float OrthographicSize = 5;  ///< Metres from the middle of the view to its top.
    float Near = 0.3f;           ///< Metres.
    float Far = 300;
    LayerMask CullingMask = kAllLayers;
    ClearMode Clear = ClearMode::SolidColor;
    Color BackgroundColor = Color::Hex(0x8ECAE6);
    float Depth = 0;                     ///< Cameras draw from the lowest to the highest.
    Asset<RenderTexture> TargetTexture;  ///< Empty for the screen.

    /// The running camera that draws to the screen first; empty when there is none.
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;
    void OnEnable() override { seat.Take(*this); }
    void OnDisable() override { seat.Leave(); }

    bool Sees(int layer) const { return (CullingMask >> layer & 1) != 0; }
    /// Of its target.
    Int2 PixelSize() const;
    float Aspect() const { return static_cast<float>(PixelSize().x) / static_cast<float>(PixelSize().y); }
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // In a screen point x and y are pixels, in a viewport point fractions of the view, both from the bottom left.
    // Their z is metres in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorldPoint(const Vec3& point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;

private:
    /// Metres that the view spans at `distance` in front of the camera.
    Vec2 ViewSizeAt(float distance) const;

    Roster<Camera>::Seat seat;
};

}  // namespace Platform
