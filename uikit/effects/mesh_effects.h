#pragma once

#include "foundation/common.h"
#include "platform/ui/graphic.h"

namespace Tallowick::UI::Util {

/// Base of the effects that change the mesh of the graphic beside them: the graphic is built again whenever the
/// effect comes, goes or changes.
class GraphicMeshEffect : public Platform::UI::Element, public Platform::UI::IMeshEffect {
public:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

protected:
    void Invalidate() const;
};

/// Tints the graphic beside it with a gradient from `Color2` to `Color1`: from the bottom to the top at an angle of 0,
/// from the left to the right at 90. A text gets the whole gradient in every character.
class UIGradient : public GraphicMeshEffect {
public:
    /// A 2 × 3 matrix that maps (x, y) to (m00 x − m01 y + m02, m10 x + m11 y + m12).
    struct Matrix2x3 {
        float m00 = 1, m01 = 0, m02 = 0, m10 = 0, m11 = 1, m12 = 0;
        Vec2 operator*(Vec2 point) const {
            return {m00 * point.x - m01 * point.y + m02, m10 * point.x + m11 * point.y + m12};
        }
    };

    void Describe(Fields& fields) override;
    void ModifyMesh(Platform::UI::QuadMesh& mesh) override;

    Color Color1() const { return color1; }
    void SetColor1(Color color);
    Color Color2() const { return color2; }
    void SetColor2(Color color);
    float Angle() const { return angle; }
    /// Kept within a turn, with the sign it has.
    void SetAngle(float degrees);
    void Set(float degrees) { SetAngle(degrees); }
    float Pivot() const { return pivot; }
    /// Moves the middle of the gradient, from −1 to 1.
    void SetPivot(float value);
    void Set(Color first, Color second) { Set(first, second, angle); }
    /// Takes the angle as it stands.
    void Set(Color first, Color second, float degrees);

private:
    Color color1 = kWhite;  ///< At the top, or the right.
    Color color2 = kWhite;
    float angle = 0;  ///< Degrees.
    float pivot = 0;
};

/// Mirrors the graphic beside it, and can first lay it on its side: turned a quarter anticlockwise within its
/// rectangle.
class SpriteFlip : public GraphicMeshEffect {
public:
    void Describe(Fields& fields) override { fields("isLay", isLay)("horizontal", horizontal)("vertical", vertical); }
    void ModifyMesh(Platform::UI::QuadMesh& mesh) override;

    bool IsLay() const { return isLay; }
    void SetIsLay(bool value) { Change(isLay, value); }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { Change(horizontal, value); }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { Change(vertical, value); }
    void Set(bool flipHorizontal, bool flipVertical) { Set(flipHorizontal, flipVertical, isLay); }
    void Set(bool flipHorizontal, bool flipVertical, bool lay);

private:
    void Change(bool& flag, bool value) {
        if (flag == value) return;
        flag = value;
        Invalidate();
    }

    bool isLay = false;
    bool horizontal = false;
    bool vertical = false;
};

}  // namespace Tallowick::UI::Util
