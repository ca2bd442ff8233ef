/*
 * Lays out and animates one toast at a time. The view places the alignment rectangle and hands
 * messages and fonts to its item, which sizes itself to the text and then runs a routine that
 * raises, holds and lifts the toast away. The handle _coShow ties these together: it tells SetFont
 * whether a toast needs refitting and lets Show stop the one before. The font has to be set before
 * a message is fitted, since the width is measured with it.
 */
#include "foundation/toasts/simple_toast_message_view.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Tallowick {
namespace {

const RegisterComponent<SimpleToastMessageItemView> kSimpleToastMessageItemView;
const RegisterComponent<SimpleToastMessageView> kSimpleToastMessageView;

/// Each way of the toast takes this long.
constexpr float kMoveSeconds = 0.25f;
/// How long it stays in place.
constexpr float kHoldSeconds = 2;
/// Where it rises from, where it stays, and where it leaves.
constexpr Vec2 kBelow{0, 0}, kInPlace{0, 50}, kAbove{0, 120};

}  // namespace

void SimpleToastMessageItemView::Describe(Fields& fields) {
    fields("_imageBg", _imageBg)("_tmpMessage", _tmpMessage)("_canvasGroup", _canvasGroup)("_curve", _curve)("_rtfSelf",
                                                                                                             _rtfSelf);
}

void SimpleToastMessageItemView::Init(const Asset<Sprite>& bgSprite, Color bgColor,
                                      const Asset<UI::FontAsset>& fontAsset,
                                      const Asset<UI::FontMaterial>& fontMaterial) {
    if (bgSprite) _imageBg->SetSprite(bgSprite);
    _imageBg->SetColor(bgColor);
    _tmpMessage->SetFont(fontAsset);
    _tmpMessage->SetMaterial(fontMaterial);
}

void SimpleToastMessageItemView::SetFont(const Asset<UI::FontAsset>& fontAsset,
                                         const Asset<UI::FontMaterial>& fontMaterial) {
    _tmpMessage->SetFont(fontAsset);
    _tmpMessage->SetMaterial(fontMaterial);
    if (_coShow) FitTo(_tmpMessage->GetText());
}

void SimpleToastMessageItemView::FitTo(const std::string& message) {
    _tmpMessage->SetText(message);
    UI::RectTransform& label = UI::RectTransform::Of(_tmpMessage->Object());
    // Measured once, before the sizes below are changed, and kept from then on. A toast 300 wide
    // around a label of 260 gives 40.
    if (!_chrome) _chrome = _rtfSelf->Size().x - label.Size().x;
    const Ref<SceneObject> align = _rtfSelf->Object().Parent();
    const float room = align ? UI::RectTransform::Of(*align).Size().x : _rtfSelf->Size().x;
    // With 40 of chrome and 600 of room, text of 200 gives a toast of 240 and a label of 200; text
    // of 700 is held at 600, which leaves the label 560.
    const float width = std::min(*_chrome + _tmpMessage->PreferredWidth(), room);
    _rtfSelf->SetSize({width, _rtfSelf->Size().y});
    label.SetSize({width - *_chrome, label.Size().y});
}

void SimpleToastMessageItemView::Show(const std::string& message, std::function<void()> doneCallback) {
    FitTo(message);
    // Two routines at once would both move the same rectangle and write the same opacity.
    _coShow.Stop();
    _coShow = StartRoutine(Co_Show(std::move(doneCallback)));
}

Routine SimpleToastMessageItemView::Co_Show(std::function<void()> doneCallback) {
    co_await Co_Move(kBelow, kInPlace, 0, 1);
    co_await Seconds(kHoldSeconds);
    co_await Co_Move(kInPlace, kAbove, 1, 0);
    if (doneCallback) doneCallback();
    _coShow = {};
}

Routine SimpleToastMessageItemView::Co_Move(Vec2 from, Vec2 to, float alphaFrom, float alphaTo) {
    // The opacity runs evenly while the position follows the curve: at 0.125 seconds a rising
    // toast has opacity 0.5, and a curve value of 0.8 there puts it at 40 of its 50 units.
    for (float timer = 0; timer < kMoveSeconds; timer += Time::Delta()) {
        const float done = timer / kMoveSeconds;
        _rtfSelf->SetAnchoredPosition(LerpUnclamped(from, to, Clamp01(_curve.Evaluate(done))));
        _canvasGroup->Alpha = LerpUnclamped(alphaFrom, alphaTo, done);
        co_await NextFrame();
    }
    // Inside the loop the share stays below 1, so the exact end values are written here.
    _rtfSelf->SetAnchoredPosition(to);
    _canvasGroup->Alpha = alphaTo;
}

void SimpleToastMessageView::Describe(Fields& fields) {
    fields("_rtfAlign", _rtfAlign)("_itemView", _itemView);
}

void SimpleToastMessageView::Init(Vec2 posOffset, const Asset<Sprite>& bgSprite, Color bgColor,
                                  const Asset<UI::FontAsset>& fontAsset, const Asset<UI::FontMaterial>& fontMaterial) {
    // Kept from the first call only, so that offsets do not add up: from a y of 100, an offset of
    // 20 gives 120 on each call.
    if (!_orgAlignPos) _orgAlignPos = _rtfAlign->AnchoredPosition();
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + posOffset);
    _itemView->Init(bgSprite, bgColor, fontAsset, fontMaterial);
}

void SimpleToastMessageView::SetFont(const Asset<UI::FontAsset>& fontAsset,
                                     const Asset<UI::FontMaterial>& fontMaterial) {
    _itemView->SetFont(fontAsset, fontMaterial);
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    if (const Ref<UI::Canvas> canvas = GetComponent<UI::Canvas>()) canvas->SortOrder = order;
}

void SimpleToastMessageView::Show(const std::string& message, std::function<void()> doneCallback) {
    _itemView->Show(message, std::move(doneCallback));
}

}  // namespace Tallowick
