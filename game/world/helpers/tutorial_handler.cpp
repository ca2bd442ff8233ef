#include "game/world/helpers/tutorial_handler.h"

#include "game/core/progression/tutorial_manager.h"
#include "platform/base/text_format.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect_transform.h"

namespace Tarnmoor {
namespace {

const RegisterComponent<TutorialHandler> kTutorialHandler;

constexpr float kHidingDistance = 1;  ///< Metres; nearer than this the arrow would point past the target.
/// Metres; nearer than this the target is in plain view, and the figure would only lie over its marking's words.
constexpr float kFigureHidingDistance = 2.5f;
constexpr float kFullReach = 1;  ///< Metres from the player to the arrow, while nothing is in its way.
constexpr float kShortestReach = 0.35f;
constexpr float kReachStep = 0.05f;
constexpr float kClearance = 6;  ///< Pixels between the arrow or the figure and a word of the target.

/// The upright rectangle around where the camera draws some points; none when one of them is behind it.
std::optional<Rect> ScreenRectOf(const Camera& camera, std::span<const Vec3> points) {
    std::optional<Rect> around;
    for (const Vec3& point : points) {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        if (screen.z <= 0) return std::nullopt;
        around = around ? around->Including(Vec2(screen)) : Rect{Vec2(screen), Vec2(screen)};
    }
    return around;
}

std::optional<Rect> Joined(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return a ? a : b;
    return a->Including(b->Min).Including(b->Max);
}

}  // namespace

std::optional<Rect> ScreenRectOfWords(const Camera& camera, UI::Text& label) {
    if (label.GetText().empty() || !label.Object().IsActiveInHierarchy()) return std::nullopt;
    UI::RectTransform& frame = UI::RectTransform::Of(label.Object());
    const Rect room = frame.LocalRect();
    const Vec2 size = label.Arranged().Size();
    if (room.Size().x <= 0 || room.Size().y <= 0) return std::nullopt;
    // Where the lines lie in the label's rectangle, as fractions of it, the way they are set.
    const Vec2 start = (room.Size() - size) * UI::FractionsOf(label.Style().Align) / room.Size();
    const Vec2 end = start + size / room.Size();
    const auto [bottomLeft, topLeft, topRight, bottomRight] = frame.WorldCorners();
    const auto at = [&](float u, float v) {
        return bottomLeft + (bottomRight - bottomLeft) * u + (topLeft - bottomLeft) * v;
    };
    const Vec3 corners[] = {at(start.x, start.y), at(start.x, end.y), at(end.x, end.y), at(end.x, start.y)};
    return ScreenRectOf(camera, corners);
}

std::optional<Rect> ScreenRectOfModels(const Camera& camera, const SceneObject& object) {
    std::optional<Rect> drawn;
    for (const Ref<MeshRenderer>& model : object.GetComponentsInChildren<MeshRenderer>(Search::All)) {
        if (!model->IsEnabled() || !model->Mesh) continue;
        const Bounds box = model->Mesh->LocalBounds();
        const Mat4& matrix = model->GetTransform().Matrix();
        std::array<Vec3, 8> corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 corner{i & 1 ? box.Max.x : box.Min.x, i & 2 ? box.Max.y : box.Min.y,
                              i & 4 ? box.Max.z : box.Min.z};
            corners[i] = Vec3(matrix * Vec4(corner, 1));
        }
        drawn = Joined(drawn, ScreenRectOf(camera, corners));
    }
    return drawn;
}

void TutorialHandler::Describe(Fields& fields) {
    fields("tutorialArrowParent", tutorialArrowParent)("tutorialArrow", tutorialArrow);
    fields("tutorialContent", tutorialContent)("distanceText", distanceText);
}

void TutorialHandler::OnLateUpdate() {
    const Ref<Transform> target = TutorialManager::Instance()->CurrentTutorialArrowTarget;
    tutorialArrowParent->SetActive(bool(target));
    if (!target) return;
    if (wordsOwner != target) {
        wordsOwner = target;
        targetWords = target->Object().GetComponentsInChildren<UI::Text>(Search::All);
    }

    const float distance = glm::distance(Position(), target->Position());
    PointAt(target->Position(), distance);
    tutorialContent->GetTransform().SetRotation(Quat());
    const Ref<Camera> camera = Camera::Main();
    const bool isArrowClear = !camera || StopShortOfWords(*camera);
    tutorialArrow->SetActive(distance >= kHidingDistance && isArrowClear);
    tutorialContent->SetActive(distance >= kHidingDistance);
    // The figure stays over the head; where the target's words lie there on the screen, the target is close enough
    // to need none.
    bool showsFigure = distance >= kFigureHidingDistance;
    if (showsFigure && camera) {
        distanceText->Object().SetActive(true);
        showsFigure = !OverlapsWords(*camera, ScreenRectOfWords(*camera, *distanceText));
    }
    distanceText->Object().SetActive(showsFigure);
}

void TutorialHandler::PointAt(const Vec3& target, float distance) {
    tutorialArrowParent->GetTransform().SetRotation(LookRotation(Flat(target - tutorialArrowParent->Position())));
    const auto metres = static_cast<int>(distance);
    if (std::exchange(previousDistance, metres) != metres) distanceText->SetText(FormatText("{0}m", metres));
    tutorialArrow->GetTransform().SetLocalPosition(kForward * kFullReach);
    tutorialContent->GetTransform().SetLocalPosition(Vec3(0));
    distanceText->GetTransform().SetLocalPosition(Vec3(0));
}

bool TutorialHandler::StopShortOfWords(const Camera& camera) {
    Transform& arrow = tutorialArrow->GetTransform();
    for (float reach = kFullReach; reach >= kShortestReach - 0.001f; reach -= kReachStep) {
        arrow.SetLocalPosition(kForward * reach);
        if (!OverlapsWords(camera, ScreenRectOfModels(camera, *tutorialArrow))) return true;
    }
    arrow.SetLocalPosition(kForward * kFullReach);
    return false;
}

bool TutorialHandler::OverlapsWords(const Camera& camera, const std::optional<Rect>& drawn) const {
    if (!drawn) return false;
    return std::ranges::any_of(targetWords, [&](const Ref<UI::Text>& word) {
        const std::optional<Rect> words = word ? ScreenRectOfWords(camera, *word) : std::nullopt;
        return words && words->Grown(kClearance).Overlaps(*drawn);
    });
}

}  // namespace Tarnmoor
