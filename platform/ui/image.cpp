/*
 * Turns a sprite or a texture into textured quads. `Image::BuildMesh` picks the shown sprite, or
 * the white region of the shared atlas, fits it into the rectangle and hands it to `AddSector` for
 * a radial fill or to `AddSlices` for the rest, straight fills included. Setting another sprite
 * also tells the size fitter, since the preferred size comes from it.
 */
#include "platform/ui/image.h"

namespace Platform::UI {
namespace {

const RegisterComponent<Image> kImage;
const RegisterComponent<RawImage> kRawImage;

// Rectangles that do not overlap give a negative size, which the caller has to test for.
Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

/// Where a hand that has made `turns` from the top meets the edge of the unit square.
Vec2 OnEdge(float turns) {
    // Dividing by the longer side pushes the hand from the circle out to the square: an eighth of
    // a turn gives (0.71, 0.71), which becomes the corner (1, 1). Negative turns run
    // anticlockwise.
    const Vec2 hand{std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)};
    return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Sprite", sprite)("OverrideSprite", overrideSprite)("PixelsPerUnit", PixelsPerUnit);
    fields("Fill", fill)("FillAmount", fillAmount);
    fields("BorderScale", borderScale)("KeepAspect", keepAspect);
}

void Image::SetSprite(const Asset<Sprite>& value) {
    if (Change(sprite, value)) ContentResized();
}

void Image::SetOverrideSprite(const Asset<Sprite>& value) {
    if (Change(overrideSprite, value)) ContentResized();
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetRect().SetSize(NativeSize());
}

Vec2 Image::NativeSize() const {
    const Asset<Sprite>& shown = ShownSprite();
    return shown ? shown->Size() / PixelsPerUnit : Vec2(0);
}

float Image::PreferredHeight(float width) {
    const Asset<Sprite>& drawn = ShownSprite();
    if (!drawn) return 0;
    return keepAspect ? width * drawn->Size().y / drawn->Size().x : NativeSize().y;
}

void Image::BuildMesh(QuadMesh& mesh, const Rect& rect, float) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
    const Asset<Sprite>& drawn = ShownSprite();
    const TextureRegion& region = drawn ? drawn->Region() : Atlas::Shared().White();
    Rect shown = rect;
    if (drawn && keepAspect) {
        const Vec2 ratio = rect.Size() / drawn->Size();
        // The smaller ratio lets the whole sprite fit: 100 by 50 in 200 by 200 has ratios 2 and 4
        // and is drawn 200 by 100.
        shown = Rect::Around(rect.Center(), drawn->Size() * std::min(ratio.x, ratio.y));
    }
    if (fill == FillMode::Clockwise || fill == FillMode::Anticlockwise) {
        AddSector(mesh, shown, region);
    } else {
        AddSlices(mesh, shown, region);
    }
}

Rect Image::Uncovered(const Rect& rect) const {
    // Modes without a straight direction keep the whole. `Left` at 0.25 begins at 0.75, so it
    // grows from the right edge.
    Rect part{Vec2(0), Vec2(1)};
    if (fill == FillMode::Right) part.Max.x = fillAmount;
    if (fill == FillMode::Left) part.Min.x = 1 - fillAmount;
    if (fill == FillMode::Up) part.Max.y = fillAmount;
    if (fill == FillMode::Down) part.Min.y = 1 - fillAmount;
    return {PointIn(rect, part.Min), PointIn(rect, part.Max)};
}

void Image::AddSlices(QuadMesh& mesh, const Rect& rect, const TextureRegion& region) const {
    const Asset<Sprite>& drawn = ShownSprite();
    const Vec4 border = drawn ? drawn->Border() : Vec4(0);
    const Vec2 pixels = drawn ? drawn->Size() : Vec2(1);
    const Vec2 low{border[0], border[1]}, high{border[2], border[3]};
    // Corners that do not fit shrink evenly, so that a round end stays round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-6f));
    // An axis without a border has a huge `room` and does not limit the scale. Borders of 20 and
    // 20 in a width of 30 bring it down to 0.75.
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array<Vec2, 4> lines{rect.Min, rect.Min + low * scale, rect.Max - high * scale, rect.Max};
    std::array<Rect, 3> sources{
        {{Vec2(0), low / pixels}, {low / pixels, 1.f - high / pixels}, {1.f - high / pixels, Vec2(1)}}};
    // A middle with too little room is cropped: squeezed, it would be drawn from a blurred mipmap.
    for (int axis = 0; axis < 2; ++axis) {
        // An axis without borders is stretched instead, and a scale of zero must not reach the
        // division below.
        if (low[axis] + high[axis] <= 0 || scale <= 0) continue;
        // For a sprite 100 wide with borders of 20, at scale 1 in a width of 70, the middle has 30
        // units and shows 0.2 to 0.5 of the sprite instead of 0.2 to 0.8.
        const float span = (lines[2][axis] - lines[1][axis]) / scale / pixels[axis];
        sources[1].Max[axis] = std::min(sources[1].Max[axis], sources[1].Min[axis] + span);
    }

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            const Rect source{{sources[x].Min.x, sources[y].Min.y}, {sources[x].Max.x, sources[y].Max.y}};
            const Rect shown = Intersection(slice, Uncovered(rect));
            // This also drops slices of no width or height, by which `inSource` would divide.
            if (shown.Size().x <= 0 || shown.Size().y <= 0) continue;
            const auto inSource = [&](Vec2 point) { return PointIn(source, (point - slice.Min) / slice.Size()); };
            mesh.AddRect(shown, region, GetColor(), {inSource(shown.Min), inSource(shown.Max)});
        }
    }
}

void Image::AddSector(QuadMesh& mesh, const Rect& rect, const TextureRegion& region) const {
    const auto vertex = [&](Vec2 fractions) {
        return DrawVertex{Vec3(PointIn(rect, fractions), 0), region.At(fractions), ToPixel(GetColor())};
    };
    const float direction = fill == FillMode::Clockwise ? 1 : -1;
    const auto edge = [&](int eighths) {
        return vertex(OnEdge(direction * std::min(static_cast<float>(eighths) / 8, fillAmount)));
    };
    // Each quad spans a quarter turn, with a corner of the rectangle at its odd eighth. Ends past
    // the fill amount are pulled back to it: at 0.3 the second quad runs from 0.25 to 0.3 and
    // folds into a triangle.
    for (int eighths = 0; eighths < 8 && static_cast<float>(eighths) / 8 < fillAmount; eighths += 2) {
        mesh.AddQuad(region.Texture, {vertex(Vec2(0.5f)), edge(eighths), edge(eighths + 1), edge(eighths + 2)});
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("Texture", texture)("UvRect", uvRect);
}

void RawImage::SetTexture(const Asset<Texture>& value) {
    Change(texture, value);
}

void RawImage::BuildMesh(QuadMesh& mesh, const Rect& rect, float) {
    if (!texture) return;
    const Rect whole{Vec2(0), Vec2(1)};
    if (!whole.Contains(uvRect.Min) || !whole.Contains(uvRect.Max)) texture->Repeats = true;
    mesh.AddRect(rect, {texture, uvRect}, GetColor());
}

}  // namespace Platform::UI
