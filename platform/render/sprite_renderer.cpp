/*
 * Draws sprites as up to nine slices, so that their borders keep their size. `HandInAll` picks the
 * enabled renderers that a camera sees, has each rebuild its list and adds that to the queue.
 * `LocalRect` serves both the visibility test and `Rebuild`, so the two agree.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/frustum.h"

namespace Platform {
namespace {

const RegisterComponent<SpriteRenderer> kSpriteRenderer;

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    fields("Sprite", Sprite)("Color", Color)("SortOrder", SortOrder)("Size", Size);
}

void SpriteRenderer::HandInAll(const Camera& camera, DrawQueue& queue) {
    const Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
    for (SpriteRenderer* renderer : Roster<SpriteRenderer>::Members()) {
        if (!renderer->Sprite || !camera.Sees(renderer->Object().Layer)) continue;
        const Rect rect = renderer->LocalRect();
        const Mat4& matrix = renderer->GetTransform().Matrix();
        if (!frustum.Touches(Transformed({Vec3(rect.Min, 0), Vec3(rect.Max, 0)}, matrix))) continue;
        // Only after the tests, since it asks for the region, which decodes the picture the first
        // time.
        renderer->Rebuild();
        queue.Add(renderer->list, renderer->SortOrder, matrix);
    }
}

Rect SpriteRenderer::LocalRect() const {
    const Vec2 size = Size.value_or(Sprite->Size() / Sprite->PixelsPerUnit());
    // A size of 2 by 1 with its pivot at (0.5, 0) reaches from (-1, 0) to (1, 1).
    return {-size * Sprite->Pivot(), size * (1.0f - Sprite->Pivot())};
}

void SpriteRenderer::Rebuild() {
    const Rect rect = LocalRect();
    const Vec4 border = Sprite->Border();
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // A border that has no room shrinks.
    const Vec2 metresPerPixel = glm::min(Vec2(1 / Sprite->PixelsPerUnit()), rect.Size() / glm::max(low + high, 1.0f));
    // Four edges bound three slices a side. At 100 pixels per unit, two borders of 80 pixels in a
    // width of 1 metre shrink to 0.5 metres each, and the middle vanishes.
    const std::array edges{rect.Min, rect.Min + low * metresPerPixel, rect.Max - high * metresPerPixel, rect.Max};
    const std::array cuts{Vec2(0), low / Sprite->Size(), 1.0f - high / Sprite->Size(), Vec2(1)};

    const TextureRegion& region = Sprite->Region();
    list.Clear();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            const Rect uv{region.At({cuts[x].x, cuts[y].y}), region.At({cuts[x + 1].x, cuts[y + 1].y})};
            // Without a border, only the middle slice has any area.
            if (slice.Size().x > 0 && slice.Size().y > 0) list.AddRect(slice, {region.Texture, uv}, Color);
        }
    }
}

}  // namespace Platform
