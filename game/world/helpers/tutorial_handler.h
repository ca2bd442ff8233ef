#pragma once

#include "game/core/common.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

/// The arrow at the player's feet, which points at the tutorial's target and says how far that is. Neither the arrow
/// nor the figure is ever drawn over the words of the target's marking, such as a pad's name and price.
class TutorialHandler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLateUpdate() override;

private:
    void PointAt(const Vec3& target, float distance);
    /// Brings the arrow in towards the player until the camera draws it clear of the target's words; false when even
    /// the shortest reach does not clear them.
    bool StopShortOfWords(const Camera& camera);
    bool OverlapsWords(const Camera& camera, const std::optional<Rect>& drawn) const;

    Ref<SceneObject> tutorialArrowParent;  ///< Turns towards the target, with the next two as its children.
    Ref<SceneObject> tutorialArrow;
    Ref<SceneObject> tutorialContent;  ///< Holds the label over the head, and keeps the world's orientation.
    Ref<UI::Text> distanceText;
    int previousDistance = -1;  ///< The whole metres on the label.
    Ref<Transform> wordsOwner;  ///< The target whose labels are the next.
    std::vector<Ref<UI::Text>> targetWords;
};

/// Where the camera draws the lines of a label, in pixels; none while it says nothing or lies behind the camera.
std::optional<Rect> ScreenRectOfWords(const Camera& camera, UI::Text& label);
/// Where the camera draws the models of an object and of what it holds, in pixels; none while no model shows.
std::optional<Rect> ScreenRectOfModels(const Camera& camera, const SceneObject& object);

}  // namespace Tarnmoor
