#pragma once

#include "game/core/common.h"
#include "platform/ui/button.h"

namespace Tarnmoor {

/// The pointer that frames a button until it is tapped.
class UIViewTutorial : public Component {
public:
    void Describe(Fields& fields) override;
    /// The frame and its shade wait while a popup stands, which they would cover, and come back when it is gone.
    void OnLateUpdate() override;

    /// With the mask, which darkens everything else, a button is framed only once ever. Tapping it moves the frame on
    /// to `nextButton`, if there is one.
    void ShowTutorial(Ref<UI::Button> targetButton, bool showRight, bool showMask, Ref<UI::Button> nextButton);
    /// Whether a button of that name was framed before. From now on it was.
    static bool CheckShownBefore(const UI::Button& targetButton);

private:
    /// Fits the frame round the button and the labels that it holds.
    void Frame(UI::RectTransform& target) const;

    Ref<UI::RectTransform> tutorialParent;  ///< The frame.
    Ref<SceneObject> tutorialArrowRight, tutorialArrowBottom;
    Ref<SceneObject> tutorialMask;
    Ref<UI::Button> framedButton;  ///< Until it is tapped; none when nothing is pointed at.
};

}  // namespace Tarnmoor
