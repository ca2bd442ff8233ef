#include "uikit/effects/mesh_effects.h"

#include "platform/render/image.h"
#include "platform/ui/text.h"

namespace Tallowick::UI::Util {
namespace {

const RegisterComponent<UIGradient> kUIGradient;
const RegisterComponent<SpriteFlip> kSpriteFlip;

/// The corners of one character's quad, in the order the mesh has them, as fractions of the quad.
constexpr std::array<Vec2, 4> VerticePositions{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
const Rect RectNormal{Vec2(0), Vec2(1)};

}  // namespace

void GraphicMeshEffect::Invalidate() const {
    if (const Ref<Platform::UI::Graphic> graphic = GetComponent<Platform::UI::Graphic>()) graphic->InvalidateMesh();
}

void UIGradient::Describe(Fields& fields) {
    fields("color1", color1)("color2", color2)("angle", angle)("pivot", pivot);
}

void UIGradient::SetColor1(Color color) {
    color1 = color;
    Invalidate();
}

void UIGradient::SetColor2(Color color) {
    color2 = color;
    Invalidate();
}

void UIGradient::SetAngle(float degrees) {
    angle = std::fmod(degrees, 360.0f);
    Invalidate();
}

void UIGradient::SetPivot(float value) {
    pivot = std::clamp(value, -1.0f, 1.0f);
    Invalidate();
}

void UIGradient::Set(Color first, Color second, float degrees) {
    std::tie(color1, color2, angle) = std::tuple(first, second, degrees);
    Invalidate();
}

void UIGradient::ModifyMesh(Platform::UI::QuadMesh& mesh) {
    Vec2 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    const bool isText = static_cast<bool>(GetComponent<Platform::UI::Text>());
    Rect rect = RectNormal;
    if (!isText) {
        rect = GetRect().LocalRect();
        // Along a long, low rectangle an angle would otherwise tilt the gradient further than it says.
        const Vec2 size = rect.Size();
        direction = {direction.x * size.y / size.x, direction.y};
        direction = glm::length(direction) > 0.00001f ? glm::normalize(direction) : Vec2(0);
    }
    std::span<DrawVertex> vertices = mesh.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 position = isText ? VerticePositions[i % 4] : Vec2(vertices[i].Position);
        const Vec2 normal = (position - rect.Min) / rect.Size();
        const float t = Clamp01(direction.y * (normal.x - 0.5f) + direction.x * (normal.y - 0.5f) + 0.5f + pivot);
        vertices[i].Tint = ToPixel(ToColor(vertices[i].Tint) * (color2 + (color1 - color2) * t));
    }
}

void SpriteFlip::Set(bool flipHorizontal, bool flipVertical, bool lay) {
    std::tie(horizontal, vertical, isLay) = std::tuple(flipHorizontal, flipVertical, lay);
    Invalidate();
}

void SpriteFlip::ModifyMesh(Platform::UI::QuadMesh& mesh) {
    if (!isLay && !horizontal && !vertical) return;
    const Rect rect = GetRect().LocalRect();
    const Vec2 size = rect.Size(), centre = rect.Center();
    // Mirroring about the middle maps a coordinate to the sum of the rectangle's two edges less itself.
    const Vec2 mirror = rect.Min + rect.Max;
    // The quads are seen from both sides, so a mirrored one needs no change of its winding.
    for (DrawVertex& vertex : mesh.Vertices()) {
        Vec2 position(vertex.Position);
        if (isLay) {
            const Vec2 turned(-(position.y - centre.y), position.x - centre.x);
            position = {centre.x + turned.x * size.x / size.y, centre.y + turned.y * size.y / size.x};
        }
        if (horizontal) position.x = mirror.x - position.x;
        if (vertical) position.y = mirror.y - position.y;
        vertex.Position = Vec3(position, vertex.Position.z);
    }
}

}  // namespace Tallowick::UI::Util
