/*
 * Collects textured quads in one flat vertex array and replays them into a DrawList. The runs hold
 * only a texture and a count, so AddTo walks both from the start with one iterator, and the counts
 * must add up to the array's length. Adding quads texture by texture gives fewer runs.
 */
#include "platform/ui/drawing/quad_mesh.h"

#include "platform/ui/anchoring.h"

namespace Platform::UI {
namespace {

// One shift, taken from the first corner, moves the whole quad, so its size is unchanged. A corner
// at x 10.5 goes to floor(10.99) = 10, one at 10.6 to 11.
void Snap(QuadMesh::Quad& quad) {
    // Rounding a little off the half keeps the letters of a line that lies exactly between two pixels together.
    const Vec3 shift = glm::floor(quad[0].Position + 0.49f) - quad[0].Position;
    for (DrawVertex& corner : quad) corner.Position += shift;
}

}  // namespace

void QuadMesh::Clear() {
    vertices.clear();
    runs.clear();
    SnapsToPixels = false;
}

void QuadMesh::AddQuad(const Asset<Texture>& texture, const Quad& corners) {
    if (runs.empty() || runs.back().Texture != texture) runs.push_back({texture, 0});
    runs.back().VertexCount += corners.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void QuadMesh::AddRect(const Rect& rect, const TextureRegion& region, Color tint, const Rect& part) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const auto corner = [&](float x, float y) {
        return DrawVertex{Vec3(PointIn(rect, {x, y}), 0), region.At(PointIn(part, {x, y})), ToPixel(tint)};
    };
    AddQuad(region.Texture, {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

void QuadMesh::AddTo(DrawList& list, const Mat4& matrix, Color tint, bool isPixelForPixel) const {
    auto next = vertices.begin();
    for (const Run& run : runs) {
        for (std::size_t added = 0; added < run.VertexCount; added += 4) {
            Quad quad;
            for (DrawVertex& corner : quad) {
                corner = *next++;
                corner.Position = matrix * Vec4(corner.Position, 1);
                // White leaves the stored tint as it is, which spares the round trip through
                // Color.
                if (tint != kWhite) corner.Tint = ToPixel(ToColor(corner.Tint) * tint);
            }
            if (SnapsToPixels && isPixelForPixel) Snap(quad);
            list.AddQuads(run.Texture, quad);
        }
    }
}

}  // namespace Platform::UI
