#include "game/world/helpers/tutorial_handler.h"

#include "game/core/progression/tutorial_manager.h"
#include "platform/base/text_format.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TutorialHandler> kTutorialHandler;

constexpr float kHidingDistance = 1;  ///< Metres; nearer than this the arrow would point past the target.
/// Metres; nearer than this the target is in plain view, and the figure would only lie over its marking's words.
constexpr float kFigureHidingDistance = 2.5f;

}  // namespace

void TutorialHandler::Describe(Fields& fields) {
    fields("tutorialArrowParent", tutorialArrowParent)("tutorialArrow", tutorialArrow);
    fields("tutorialContent", tutorialContent)("distanceText", distanceText);
}

void TutorialHandler::OnLateUpdate() {
    const Ref<Transform> target = TutorialManager::Instance()->CurrentTutorialArrowTarget;
    tutorialArrowParent->SetActive(bool(target));
    if (!target) return;

    const float distance = glm::distance(Position(), target->Position());
    PointAt(target->Position(), distance);
    tutorialArrow->SetActive(distance >= kHidingDistance);
    tutorialContent->SetActive(distance >= kHidingDistance);
    distanceText->Object().SetActive(distance >= kFigureHidingDistance);
    tutorialContent->GetTransform().SetRotation(Quat());
}

void TutorialHandler::PointAt(const Vec3& target, float distance) {
    tutorialArrowParent->GetTransform().SetRotation(LookRotation(Flat(target - tutorialArrowParent->Position())));
    const auto metres = static_cast<int>(distance);
    if (std::exchange(previousDistance, metres) != metres) distanceText->SetText(FormatText("{0}m", metres));
    tutorialArrow->GetTransform().SetLocalPosition(kForward);
    tutorialContent->GetTransform().SetLocalPosition(kForward * 0.6f);
    distanceText->GetTransform().SetLocalPosition(Vec3(0));
}

}  // namespace Tarnmoor
