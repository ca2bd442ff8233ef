#pragma once

#include "foundation/toasts/simple_toast_message_view.h"

namespace Tallowick {

/// How toasts look, from the settings asset "Tallowick/SimpleToastMessageSettings".
class SimpleToastMessageSettings {
public:
    void Describe(Fields& fields) {
        fields("_bgSprite", _bgSprite)("_bgColor", _bgColor)("_posOffset", _posOffset)("_sortingOrder", _sortingOrder);
    }

    const Asset<Sprite>& BgSprite() const { return _bgSprite; }
    Color BgColor() const { return _bgColor; }
    Vec2 PositionOffset() const { return _posOffset; }
    int SortingOrder() const { return _sortingOrder; }

private:
    Asset<Sprite> _bgSprite;        ///< None keeps the template's.
    Color _bgColor{0, 0, 0, 0.5f};  ///< Tints the background.
    Vec2 _posOffset{0};             ///< From where the template places toasts, in canvas units.
    int _sortingOrder = 20;         ///< Of the toasts' canvas, against the other canvases.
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

private:
    Asset<SimpleToastMessageSettings> _settings;
    Ref<SimpleToastMessageView> _view;
};

}  // namespace Tallowick
