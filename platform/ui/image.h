#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace Platform::UI {

/// The way an image is uncovered as its fill amount grows. The radial ways start at the top.
enum class FillMode { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite, or without one a plain rectangle. A sprite with a border is sliced: its corners keep their size.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    float PixelsPerUnit = 1;  ///< Pixels of the sprite to a unit of the rectangle, at its native size.

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Asset<Sprite>& value);
    /// Drawn in place of the sprite while it is set, as a pressed or a locked look is.
    const Asset<Sprite>& OverrideSprite() const { return overrideSprite; }
    void SetOverrideSprite(const Asset<Sprite>& value);
    /// The override sprite, or else the sprite.
    const Asset<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    FillMode Fill() const { return fill; }
    void SetFill(FillMode value) { Change(fill, value); }
    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, std::isnan(value) ? 0 : Clamp01(value)); }
    /// Whether an unsliced sprite keeps its proportions inside the rectangle.
    void SetKeepAspect(bool value) { Change(keepAspect, value); }
    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();
    /// The shown sprite's size in pixels over `PixelsPerUnit`; zero without a sprite.
    Vec2 NativeSize() const;

    float PreferredWidth() override { return ShownSprite() ? NativeSize().x : 0; }
    float PreferredHeight(float width) override;

protected:
    void BuildMesh(QuadMesh& mesh, const Rect& rect, float density) override;

private:
    /// The part of `rect` that a straight fill uncovers.
    Rect Uncovered(const Rect& rect) const;
    void AddSlices(QuadMesh& mesh, const Rect& rect, const TextureRegion& region) const;
    void AddSector(QuadMesh& mesh, const Rect& rect, const TextureRegion& region) const;

    Asset<Sprite> sprite;
    Asset<Sprite> overrideSprite;
    FillMode fill = FillMode::None;
    float fillAmount = 1;
    float borderScale = 1;  ///< Units to a pixel of the sprite's border.
    bool keepAspect = false;
};

/// Any texture, such as a camera's or a video's.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    const Asset<Texture>& GetTexture() const { return texture; }
    void SetTexture(const Asset<Texture>& value);
    /// The part shown, in fractions of the texture. Beyond 0..1 the texture repeats.
    const Rect& UvRect() const { return uvRect; }
    void SetUvRect(const Rect& value) { Change(uvRect, value); }

protected:
    void BuildMesh(QuadMesh& mesh, const Rect& rect, float density) override;

private:
    Asset<Texture> texture;
    Rect uvRect{Vec2(0), Vec2(1)};
};

}  // namespace Platform::UI
