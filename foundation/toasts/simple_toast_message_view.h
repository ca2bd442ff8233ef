#pragma once

#include "foundation/common.h"
#include "platform/base/curve.h"
#include "platform/render/sprite.h"

namespace Platform::UI {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
struct FontAsset;
struct FontMaterial;
}  // namespace Platform::UI

namespace Tallowick {

/// The toast itself: a line of text on a tinted background, which rises into place, stays, and rises away.
class SimpleToastMessageItemView : public Component {
public:
    void Describe(Fields& fields) override;

    /// The background takes the sprite only when there is one, and the colour always; the label takes the font and
    /// the material, also when they are none.
    void Init(const Asset<Sprite>& bgSprite, Color bgColor, const Asset<UI::FontAsset>& fontAsset,
              const Asset<UI::FontMaterial>& fontMaterial);
    /// Starts over with `message`. A toast that it cuts short never calls its `doneCallback`.
    void Show(const std::string& message, std::function<void()> doneCallback);
    /// A toast on screen is fitted again to its message in the new face.
    void SetFont(const Asset<UI::FontAsset>& fontAsset, const Asset<UI::FontMaterial>& fontMaterial);

private:
    /// Hugs the message, up to the width of the alignment rectangle; a longer one shrinks.
    void FitTo(const std::string& message);
    Routine Co_Show(std::function<void()> doneCallback);
    /// A quarter of a second from `from` to `to` along the curve, while the opacity goes from `alphaFrom` to `alphaTo`.
    Routine Co_Move(Vec2 from, Vec2 to, float alphaFrom, float alphaTo);

    Ref<UI::Image> _imageBg;
    Ref<UI::Text> _tmpMessage;
    Ref<UI::CanvasGroup> _canvasGroup;  ///< Fades the whole toast.
    Curve _curve;                       ///< Eases the rise, over 0..1.
    Ref<UI::RectTransform> _rtfSelf;    ///< What rises, inside the view's alignment rectangle.
    RoutineHandle _coShow;              ///< The toast on screen, if any.
    std::optional<float> _chrome;       ///< What the toast is wider than its message, as authored.
};

/// The root of the toast's template: where on the screen toasts appear, and on which canvas.
class SimpleToastMessageView : public Component {
public:
    void Describe(Fields& fields) override;

    /// Moves the toasts by `posOffset` from where the template puts them, however often it is called.
    void Init(Vec2 posOffset, const Asset<Sprite>& bgSprite, Color bgColor, const Asset<UI::FontAsset>& fontAsset,
              const Asset<UI::FontMaterial>& fontMaterial);
    void SetSortingOrder(int order);
    void SetFont(const Asset<UI::FontAsset>& fontAsset, const Asset<UI::FontMaterial>& fontMaterial);
    void Show(const std::string& message, std::function<void()> doneCallback);

private:
    Ref<UI::RectTransform> _rtfAlign;  ///< Places the toasts.
    Ref<SimpleToastMessageItemView> _itemView;
    std::optional<Vec2> _orgAlignPos;  ///< Where the template put `_rtfAlign`, once known.
};

}  // namespace Tallowick
