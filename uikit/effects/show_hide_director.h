#pragma once

#include <functional>

#include "foundation/common.h"
#include "platform/base/curve.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace Tallowick::UI::Popup {

/// Fades and grows a popup's parts in when it shows, and fades and shrinks them when it hides.
class ShowHideDirector : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing, and never calls `doneCallback`, when it is shown already; a directing under way ends first,
    /// with its own callback.
    void Show(std::function<void()> doneCallback = {}, bool isImmediately = false);
    void Hide(std::function<void()> doneCallback = {}, bool isImmediately = false);
    void SetDuration(float duration) { _duration = duration; }
    bool IsShown() const { return isShown; }

private:
    void Direct(bool show, std::function<void()> doneCallback, bool isImmediately);
    void Apply(float alpha, Vec3 scale) const;
    void Finish();
    Routine Directing(bool show);

    std::vector<Ref<Platform::UI::CanvasGroup>> _canvasGroupList;  ///< Faded, as are the images of the next two.
    std::vector<Ref<Platform::UI::RawImage>> _rawImageList;
    std::vector<Ref<Platform::UI::Image>> _imageList;
    std::vector<Ref<SceneObject>> _transforms;  ///< Grown and shrunk.
    float _duration = 0.3f;                     ///< Seconds.
    Curve _curveForShow, _curveForHide;         ///< The scale over the time, from 0 to 1; without keys it jumps.
    RoutineHandle _coDirecting;
    std::function<void()> _doneCallback;  ///< Of the directing under way.
    bool _isSetToIsShown = false;         ///< Whether it has been shown or hidden once.
    bool isShown = false;
};

}  // namespace Tallowick::UI::Popup
