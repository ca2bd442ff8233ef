#pragma once

#include "foundation/toasts/simple_toast_message_view.h"
#include "platform/ui/text.h"

namespace Tallowick {

/// How toasts look, from the settings asset "Tallowick/SimpleToastMessageSettings".
class SimpleToastMessageSettings {
public:
    void Describe(Fields& fields) {
        fields("_bgSprite", _bgSprite)("_bgColor", _bgColor)("_posOffset", _posOffset);
        fields("_fontAsset", _fontAsset)("_fontMaterial", _fontMaterial)("_sortingOrder", _sortingOrder);
    }

    const Asset<Sprite>& BgSprite() const { return _bgSprite; }
    Color BgColor() const { return _bgColor; }
    Vec2 PositionOffset() const { return _posOffset; }
    const Asset<UI::FontAsset>& FontAsset() const { return _fontAsset; }
    const Asset<UI::FontMaterial>& FontMaterial() const { return _fontMaterial; }
    int SortingOrder() const { return _sortingOrder; }

private:
    Asset<Sprite> _bgSprite;                ///< None keeps the template's.
    Color _bgColor{0, 0, 0, 0.5f};          ///< Tints the background.
    Vec2 _posOffset{0};                     ///< From where the template places toasts, in canvas units.
    Asset<UI::FontAsset> _fontAsset;        ///< The message's face; none sets it in the shared fonts.
    Asset<UI::FontMaterial> _fontMaterial;  ///< The message's look; none keeps the template's outline.
    int _sortingOrder = 20;                 ///< Of the toasts' canvas, against the other canvases.
};

/// One-line messages that rise over everything for two seconds. The view is made on first use and lives through
/// changes of scene; a new message replaces the one on screen.
///
///     SimpleToastMessage::Show("Saved");
class SimpleToastMessage {
public:
    /// Loads the settings and makes the view, once. Missing settings are tried again next time; a missing template
    /// is not, and toasts then stay silent.
    static void Init();
    /// Nothing for an empty message.
    static void Show(const std::string& message, std::function<void()> doneCallback = {});
    /// Sets toasts in another face and look from now on; nothing without a view.
    static void SetFont(const Asset<UI::FontAsset>& fontAsset, const Asset<UI::FontMaterial>& fontMaterial);

private:
    Asset<SimpleToastMessageSettings> _settings;
    Ref<SimpleToastMessageView> _view;
};

}  // namespace Tallowick
