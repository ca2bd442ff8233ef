#include "game/screens/main/ui_view_tutorial.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<UIViewTutorial> kUIViewTutorial;

constexpr float kFrameMargin = 20;

}  // namespace

void UIViewTutorial::Describe(Fields& fields) {
    fields("tutorialParent", tutorialParent)("tutorialMask", tutorialMask);
    fields("tutorialArrowRight", tutorialArrowRight)("tutorialArrowBottom", tutorialArrowBottom);
}

void UIViewTutorial::ShowTutorial(Ref<UI::Button> targetButton, bool showRight, bool showMask,
                                  Ref<UI::Button> nextButton) {
    if (CheckShownBefore(*targetButton) && showMask) return;
    tutorialParent->SetActive(true);
    tutorialArrowRight->SetActive(showRight);
    tutorialArrowBottom->SetActive(!showRight);
    tutorialMask->SetActive(showMask);
    Frame(targetButton->GetRect());

    const auto hideTutorialAction = [=, this] {
        targetButton->Clicked.UnsubscribeAll(this);
        tutorialParent->SetActive(false);
        if (nextButton) ShowTutorial(nextButton, showRight, showMask, nullptr);
    };
    targetButton->Clicked.UnsubscribeAll(this);
    targetButton->Clicked.Subscribe(this, hideTutorialAction);
}

bool UIViewTutorial::CheckShownBefore(const UI::Button& targetButton) {
    const std::string key = "showed_tutorial_" + targetButton.Name();
    if (Prefs().GetInt(key) == 1) return true;
    Prefs().SetInt(key, 1);
    Prefs().Flush();
    return false;
}

void UIViewTutorial::Frame(UI::RectTransform& target) const {
    std::array<Vec3, 4> corners = target.WorldCorners();
    const Transform& holder = tutorialParent->Object().Parent()->GetTransform();
    for (Vec3& corner : corners) corner = holder.InverseTransformPoint(corner);
    tutorialParent->SetSize(Vec2(glm::distance(corners[0], corners[3]), glm::distance(corners[0], corners[1])) +
                            kFrameMargin);
    tutorialParent->GetTransform().SetLocalPosition(Lerp(corners[0], corners[2], 0.5f));
}

}  // namespace Tarnmoor
