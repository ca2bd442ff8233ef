/*
 * Collects triangles into one vertex and one index array and splits the indices into batches by
 * texture and mask. The adding methods lead to AddTriangles, which cuts against the innermost clip
 * and lets CloseRun extend the last batch or start another. Append bypasses the clips and copies
 * whole batches. Mask calls must come in the order BeginMaskShape, EndMaskShape, PopMask, since
 * each relies on the batch range and depth that the one before left behind.
 */
#include "platform/render/draw_list.h"

namespace Platform {
namespace {

constexpr std::array<std::uint32_t, 6> kQuadCorners{0, 1, 2, 2, 3, 0};

/// A triangle with some of its corners cut off. Four cuts add four points at most; the rest is room for rounding.
struct Polygon {
    std::array<DrawVertex, 16> points;
    std::uint32_t count = 0;
};

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    // The half makes the conversion to bytes round to the nearest value instead of down.
    return {Lerp(a.Position, b.Position, t), Lerp(a.Uv, b.Uv, t), Pixel(Lerp(Vec4(a.Tint), Vec4(b.Tint), t) + 0.5f)};
}

/// The part of `polygon` that lies on the `side` (+1 or -1) of `limit` along `axis`.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    // Walks the edges and keeps each corner on the right side, plus a new point where an edge
    // crosses the limit. With depths 3 and -1 the crossing is at 3 / (3 + 1) = 0.75 of the way. A
    // corner exactly on the limit is kept once: its product is 0, so no crossing is added.
    Polygon kept;
    for (std::uint32_t i = 0; i < polygon.count; ++i) {
        const DrawVertex& from = polygon.points[i];
        const DrawVertex& to = polygon.points[(i + 1) % polygon.count];
        const float fromDepth = (from.Position[axis] - limit) * side;
        const float toDepth = (to.Position[axis] - limit) * side;
        if (fromDepth >= 0) kept.points[kept.count++] = from;
        if (fromDepth * toDepth < 0) kept.points[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
}

}  // namespace

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
    maskShapes.clear();
    mask = {};
}

void DrawList::AddTriangles(const Asset<Texture>& texture, std::span<const DrawVertex> points,
                            std::span<const std::uint32_t> corners) {
    const std::size_t firstIndex = indices.size();
    const auto isUncut = [&](const DrawVertex& point) { return clips.back().Contains(point.Position); };
    // The test for no clips must come first, because isUncut reads the last one.
    if (clips.empty() || std::ranges::all_of(points, isUncut)) {
        // Corners count from 0 within `points`, so they are shifted by the vertices already there.
        // This has to happen before the new ones are inserted.
        for (const std::uint32_t corner : corners) indices.push_back(vertices.size() + corner);
        vertices.insert(vertices.end(), points.begin(), points.end());
    } else {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            AddClipped({points[corners[i]], points[corners[i + 1]], points[corners[i + 2]]});
    }
    CloseRun(texture, mask, firstIndex, indices.size() - firstIndex);
}

void DrawList::AddQuads(const Asset<Texture>& texture, std::span<const DrawVertex> points) {
    // One to three points left over at the end are ignored. Each quad is clipped by itself, and
    // CloseRun joins them into one batch again.
    for (; points.size() >= 4; points = points.subspan(4)) AddTriangles(texture, points.first(4), kQuadCorners);
}

void DrawList::AddRect(const Rect& rect, const TextureRegion& region, Color tint) {
    const auto corner = [&](float x, float y) {
        return DrawVertex{Vec3(rect.Min + rect.Size() * Vec2(x, y), 0), region.At({x, y}), ToPixel(tint)};
    };
    AddQuads(region.Texture, std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

// The vertices go in last, because their old count is the offset for every index of `other`.
// `other` must not be this list, which grows while `other` is read.
void DrawList::Append(const DrawList& other, const Mat4& matrix) {
    for (const Batch& batch : other.batches) {
        const std::size_t firstIndex = indices.size();
        for (const std::uint32_t index : other.Indices().subspan(batch.FirstIndex, batch.IndexCount))
            indices.push_back(vertices.size() + index);
        CloseRun(batch.Texture, batch.Mask, firstIndex, batch.IndexCount);
    }
    for (const DrawVertex& vertex : other.vertices)
        vertices.push_back({matrix * Vec4(vertex.Position, 1), vertex.Uv, vertex.Tint});
}

void DrawList::PushClip(const Rect& rect) {
    // Storing the overlap with the clip below means that only the innermost one has to be tested.
    // Rectangles that do not meet give a Min above Max, and cutting to that leaves nothing.
    clips.push_back(clips.empty() ? rect
                                  : Rect{glm::max(rect.Min, clips.back().Min), glm::min(rect.Max, clips.back().Max)});
}

void DrawList::BeginMaskShape() {
    // The range stays empty until EndMaskShape sets its end.
    maskShapes.emplace_back(batches.size(), batches.size());
    mask.Use = MaskState::Role::AddShape;
}

void DrawList::EndMaskShape() {
    maskShapes.back().second = batches.size();
    mask.Use = MaskState::Role::Inside;
    // Shapes carry the depth outside the mask and contents the depth inside: for a first mask the
    // shape has 0 and what it holds has 1.
    ++mask.Depth;
}

void DrawList::PopMask() {
    // The shape is drawn once more to take it out of the stencil buffer again.
    for (std::size_t i = maskShapes.back().first; i < maskShapes.back().second; ++i) {
        // The copy points at the same indices, so no geometry is added. The end of the range was
        // fixed earlier, so the loop does not reach its own copies.
        batches.push_back(batches[i]);
        batches.back().Mask = {MaskState::Role::RemoveShape, mask.Depth};
    }
    maskShapes.pop_back();
    mask.Use = MaskState::Role::Inside;
    --mask.Depth;
}

void DrawList::AddClipped(const std::array<DrawVertex, 3>& triangle) {
    Polygon polygon{{triangle[0], triangle[1], triangle[2]}, 3};
    // Each axis is cut at its lower limit and then at its upper one.
    for (const int axis : {0, 1})
        polygon = Cut(Cut(polygon, axis, clips.back().Min[axis], 1), axis, clips.back().Max[axis], -1);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The cut triangle is still convex, so a fan from its first point fills it: five points give 0
    // 1 2, 0 2 3 and 0 3 4. Fewer than three points give no triangle.
    for (std::uint32_t i = 2; i < polygon.count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    vertices.insert(vertices.end(), polygon.points.begin(), polygon.points.begin() + polygon.count);
}

void DrawList::CloseRun(const Asset<Texture>& texture, MaskState state, std::size_t first, std::size_t count) {
    if (count == 0) return;
    Batch* last = batches.empty() ? nullptr : &batches.back();
    // A batch is one unbroken range of indices, so equal texture and mask are not enough. Batches
    // repeated by PopMask point back at older indices.
    if (last && last->Texture == texture && last->Mask == state && last->FirstIndex + last->IndexCount == first) {
        last->IndexCount += count;
    } else {
        batches.push_back({texture, state, static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(count)});
    }
}

}  // namespace Platform
