#pragma once

#include "foundation/pools/pool_base.h"
#include "platform/ui/image.h"
#include "uikit/image_text/image_text_types.h"

namespace Tallowick::UI {

/// Centres a punctuation mark in its character, or lowers it.
class PunctuationControlModule : public Platform::UI::Element {
public:
    static constexpr float Y_POS_OFFSET = 0.25f;  ///< Of its height.

    void Init() { _rtf = GetRect(); }
    void SetPivot(Vec2 pivot) const { _rtf->SetPivot(pivot); }
    void SetSize(Vec2 size) const { _rtf->SetSize(size); }
    /// Lowers the mark by a quarter of its height.
    void SetProperYPos() const { _rtf->SetAnchoredPosition({0, -Y_POS_OFFSET * _rtf->Size().y}); }
    void Release() { _rtf = nullptr; }

private:
    Ref<Platform::UI::RectTransform> _rtf;
};

/// One character image of a sprite-drawn number, which lives in a pool.
class ImageTextModuleOnCanvas : public Platform::UI::Element, public IPoolObject {
public:
    void Describe(Fields& fields) override;

    /// Gives a period and a comma a centred pivot, and every other character its own.
    void Init();
    /// Also names the object after the sprite.
    void SetSpriteToImage(const Asset<Sprite>& sprite);
    void SetImageSize(Vec2 size);
    void SetCharacterType(CharacterType type) { _characterType = type; }
    CharacterType GetCharacterType() const { return _characterType; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    void SetColor(Color color) const;
    /// Keeps its own scale of 1 under any parent.
    void SetParent(Ref<SceneObject> parent);
    void ReturnToPool();

    void OnGenerate() override { _initParent = Object().Parent(); }
    void OnGet() override { SetActive(true); }
    void OnReturn() override { SetParent(_initParent); }
    void OnTerminate() override;

private:
    Ref<Platform::UI::Image> _imageText;
    CharacterType _characterType = CharacterType::None;
    Ref<SceneObject> _initParent;  ///< Where its pool made it, and where it goes back.
    Ref<Platform::UI::RectTransform> _rtf;
    Ref<PunctuationControlModule> _punctuationControlModule;  ///< On the image.
    Vec2 _pivot{0};
};

/// Marks the group of a printer's own pools that draw one theme.
class ThemeModule : public Component {
public:
    void Describe(Fields& fields) override { fields("_theme", _theme); }
    ImageTextTheme Theme() const { return _theme; }
    void SetTheme(ImageTextTheme theme) { _theme = theme; }

private:
    ImageTextTheme _theme = ImageTextTheme::None;
};

/// Holds the object that a character of the older printers was made from.
class ImageTextModule : public Component {
public:
    void Describe(Fields& fields) override { fields("_baseTemplate", _baseTemplate); }
    const Ref<SceneObject>& GetBaseTemplate() const { return _baseTemplate; }
    void Release() { _baseTemplate = nullptr; }

private:
    Ref<SceneObject> _baseTemplate;
};

}  // namespace Tallowick::UI
