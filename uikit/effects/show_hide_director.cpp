/*
 * Fades and scales a set of interface parts in or out, then reports that it is done. `Show` and
 * `Hide` both lead to `Direct`, which ends any run under way and either applies the final state at
 * once or starts the `Directing` routine. One callback is kept at a time, and `Finish` hands it
 * over at the end of a run or when another replaces it.
 */
#include "uikit/effects/show_hide_director.h"

#include "foundation/colors/color_extensions.h"

namespace Tallowick::UI::Popup {
namespace {

const RegisterComponent<ShowHideDirector> kShowHideDirector;

}  // namespace

void ShowHideDirector::Describe(Fields& fields) {
    fields("_canvasGroupList", _canvasGroupList)("_rawImageList", _rawImageList)("_imageList", _imageList);
    fields("_transforms", _transforms)("_duration", _duration);
    fields("_curveForShow", _curveForShow)("_curveForHide", _curveForHide);
}

void ShowHideDirector::Show(std::function<void()> doneCallback, bool isImmediately) {
    // A repeated request returns here even while the first is still running, and its
    // `doneCallback` is neither kept nor called. Before the first request nothing counts as set,
    // so either direction goes through.
    if (_isSetToIsShown && isShown) return;
    Direct(true, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Hide(std::function<void()> doneCallback, bool isImmediately) {
    if (_isSetToIsShown && !isShown) return;
    Direct(false, std::move(doneCallback), isImmediately);
}

void ShowHideDirector::Direct(bool show, std::function<void()> doneCallback, bool isImmediately) {
    _isSetToIsShown = true;
    isShown = show;
    _coDirecting.Stop();
    // Calls the interrupted run's callback, so it has to come before the new one is stored.
    Finish();
    _doneCallback = std::move(doneCallback);
    if (isImmediately || !Object().IsActiveInHierarchy()) {
        Apply(show ? 1 : 0, Vec3(show ? 1 : 0));
        return Finish();
    }
    _coDirecting = StartRoutine(Directing(show));
}

void ShowHideDirector::Apply(float alpha, Vec3 scale) const {
    for (const Ref<Platform::UI::CanvasGroup>& group : _canvasGroupList) {
        if (group) group->Alpha = alpha;
    }
    for (const Ref<Platform::UI::RawImage>& image : _rawImageList) ColorExtensions::SetAlpha(image.Get(), alpha);
    for (const Ref<Platform::UI::Image>& image : _imageList) ColorExtensions::SetAlpha(image.Get(), alpha);
    for (const Ref<SceneObject>& part : _transforms) {
        if (part) part->GetTransform().SetLocalScale(scale);
    }
}

void ShowHideDirector::Finish() {
    // Emptied before the call, so a callback that shows or hides again does not find itself still
    // stored and run twice.
    if (const std::function<void()> done = std::exchange(_doneCallback, {})) done();
}

Routine ShowHideDirector::Directing(bool show) {
    // A run starts from fully hidden or fully shown, not from where an interrupted one stopped.
    // Hiding over 0.5 seconds, at 0.125 the ratio is 0.25 and the alpha 0.75.
    const float begin = show ? 0 : 1, end = show ? 1 : 0;
    const Curve& curve = show ? _curveForShow : _curveForHide;
    for (float timer = Time::Delta(); timer < _duration; timer += Time::Delta()) {
        const float ratio = timer / _duration;
        const float alpha = begin + ratio * (end - begin);
        for (const Ref<Platform::UI::CanvasGroup>& group : _canvasGroupList) {
            if (group) group->Alpha = alpha;
        }
        for (const Ref<Platform::UI::RawImage>& image : _rawImageList) ColorExtensions::SetAlpha(image.Get(), alpha);
        for (const Ref<Platform::UI::Image>& image : _imageList) ColorExtensions::SetAlpha(image.Get(), alpha);
        if (!curve.Keys().empty()) {
            // The curve gives progress towards the end state, so the one for hiding also rises
            // from 0 to 1. Values outside that range are cut off. Without keys the scale stays as
            // it is until the last step.
            const Vec3 scale = Lerp(Vec3(begin), Vec3(end), Clamp01(curve.Evaluate(ratio)));
            for (const Ref<SceneObject>& part : _transforms) {
                if (part) part->GetTransform().SetLocalScale(scale);
            }
        }
        co_await NextFrame();
    }
    // The loop stops short of the full duration, so this sets the exact end state; with a duration
    // of 0 it is the only step.
    Apply(end, Vec3(end));
    Finish();
}

}  // namespace Tallowick::UI::Popup
