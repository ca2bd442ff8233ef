/*
 * Points at one button at a time: `ShowTutorial` sets the arrows, the mask and `framedButton`, and
 * a tap on that button clears it again. In between, `OnLateUpdate` decides in each frame whether
 * the frame may be seen and fits it anew, so nothing else has to follow a button that moves. A
 * record in `Prefs` keeps what was framed before.
 */
#include "game/screens/main/ui_view_tutorial.h"

#include "game/screens/popups/ui_popup_base.h"
#include "platform/ad_services/service_screen.h"
#include "platform/ui/text.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIViewTutorial> kUIViewTutorial;

/// Room round what is framed, on both sides together, so that the border lies clear of the label.
constexpr float kFrameMargin = 44;

}  // namespace

void UIViewTutorial::Describe(Fields& fields) {
    fields("tutorialParent", tutorialParent)("tutorialMask", tutorialMask);
    fields("tutorialArrowRight", tutorialArrowRight)("tutorialArrowBottom", tutorialArrowBottom);
}

void UIViewTutorial::ShowTutorial(Ref<UI::Button> targetButton, bool showRight, bool showMask,
                                  Ref<UI::Button> nextButton) {
    // The check comes first because it also records the button: one framed without the mask counts
    // as shown, and a later call with the mask returns here.
    if (CheckShownBefore(*targetButton) && showMask) return;
    framedButton = targetButton;
    tutorialArrowRight->SetActive(showRight);
    tutorialArrowBottom->SetActive(!showRight);
    tutorialMask->SetActive(showMask);
    OnLateUpdate();

    const auto hideTutorialAction = [=, this] {
        targetButton->Clicked.UnsubscribeAll(this);
        framedButton = nullptr;
        tutorialParent->SetActive(false);
        // The chain ends with the second button, since null is passed as its successor. With the
        // mask, a successor that was shown before is skipped.
        if (nextButton) ShowTutorial(nextButton, showRight, showMask, nullptr);
    };
    // Replaces the handler of an earlier call for the same button, so that one tap does not act
    // twice.
    targetButton->Clicked.UnsubscribeAll(this);
    targetButton->Clicked.Subscribe(this, hideTutorialAction);
}

void UIViewTutorial::OnLateUpdate() {
    const bool shows = framedButton && !UIPopupBase::IsAnyOpen() && !ServiceScreen::IsAnyOpen();
    tutorialParent->SetActive(shows);
    // The button may have moved while it waited, as the bar fills with buttons.
    if (shows) Frame(framedButton->GetRect());
}

bool UIViewTutorial::CheckShownBefore(const UI::Button& targetButton) {
    const std::string key = "showed_tutorial_" + targetButton.Name();
    if (Prefs().GetInt(key) == 1) return true;
    Prefs().SetInt(key, 1);
    Prefs().Flush();
    return false;
}

void UIViewTutorial::Frame(UI::RectTransform& target) const {
    const Transform& holder = tutorialParent->Object().Parent()->GetTransform();
    const Vec3 first = holder.InverseTransformPoint(target.WorldCorners()[0]);
    // Starts as an empty rectangle on a real corner; starting at the origin would always draw the
    // origin into the frame. Everything is measured in the space of the frame's parent, because
    // size and position are set there.
    Rect framed{Vec2(first), Vec2(first)};
    const auto include = [&](UI::RectTransform& rect) {
        for (const Vec3& corner : rect.WorldCorners())
            framed = framed.Including(Vec2(holder.InverseTransformPoint(corner)));
    };
    include(target);
    // A round button's label hangs below its edge; the shade must not cut it.
    for (const Ref<SceneObject>& child : target.Object().Children()) {
        if (child->IsActiveInHierarchy() && child->GetComponent<UI::Text>()) include(UI::RectTransform::Of(*child));
    }
    // A button 100 by 40 whose label reaches 20 below it gives 100 by 60, and so a frame of 144 by
    // 104.
    tutorialParent->SetSize(framed.Size() + kFrameMargin);
    tutorialParent->GetTransform().SetLocalPosition(Vec3(framed.Center(), first.z));
}

}  // namespace Tarnmoor
