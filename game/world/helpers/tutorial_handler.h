#pragma once

#include "game/core/common.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// The arrow at the player's feet, which points at the tutorial's target and says how far that is.
class TutorialHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    void PointAt(const Vec3& target, float distance);

    Ref<SceneObject> tutorialArrowParent;  ///< Turns towards the target, with the next two as its children.
    Ref<SceneObject> tutorialArrow;
    Ref<SceneObject> tutorialContent;  ///< Holds the label, and keeps the world's orientation.
    Ref<UI::Text> distanceText;
    int previousDistance = -1;  ///< The whole metres on the label.
};

}  // namespace Tarnmoor
