#pragma once

#include "game/core/common.h"
#include "game/core/kinds.h"
#include "platform/physics/collider.h"
#include "platform/ui/text.h"

namespace Tarnmoor {

class BaseStack;
class InteractArea;
struct UnlockableItem;

/// The places to point at while the player carries one kind of item.
struct StackTypeTransformPair {
    StackType stackType = StackType::NONE;
    std::optional<std::vector<Ref<Transform>>> targetTransforms;

    void Describe(Fields& fields) { fields("stackType", stackType)("targetTransforms", targetTransforms); }
};

/// Guides the player with one line of text and one arrow.
///
/// A step is due while an item that stands has a tutorial key that is not completed, the earliest first, and reaching
/// the arrow's target completes it: where the target lies in a station's zone, only once the station has worked for the
/// player, so that a step is done and not just visited. A step whose deed the player has done already, before it came
/// up, completes at once, and the bin's step leads to the trash first while the player has none. Otherwise the arrow
/// shows the pay-in zone, if the player can afford it, or else a place that suits what the player carries.
class TutorialManager : public SingletonBase<TutorialManager> {
public:
    Ref<Transform> CurrentTutorialArrowTarget;
    bool NeedRefreshTutorialDeferred = false;  ///< Set it to have the guidance chosen anew within a second.

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    /// Chooses text and target anew, unless the completion message is showing.
    void RefreshTutorial();
    /// Empty when no step is due.
    std::string_view GetCurrentActiveTutorialKey() const;
    bool IsTutorialCompleted(std::string_view tutorialKey) const;
    void CompleteTutorial(std::string_view tutorialKey);
    void ForceCompleteTutorial(std::string_view tutorialKey) { CompleteTutorial(tutorialKey); }

    void ShowTutorial(std::string_view tutorialKey, Ref<Transform> arrowTarget);
    void ShowUnlockTutorial(Ref<Transform> target) { ShowTutorial("unlock_next_object", target); }
    void ShowCompletionMessage(std::string_view completedTutorialKey);
    void SetCurrentTutorialArrowTarget(Ref<Transform> target);
    void OnReachedTutorialTarget() { CompleteTutorial(GetCurrentActiveTutorialKey()); }
    /// Where a carried food is wanted: a car before a seat, and else its shelf.
    Ref<Transform> GetTutorialArrowTargetDynamic(StackType stackType) const;
    Ref<UI::Text> TutorialText() const { return tutorialText; }

private:
    using Places = OrderedMap<StackType, std::vector<Ref<Transform>>>;

    static Places Index(const std::vector<StackTypeTransformPair>& pairs);
    Routine RefreshWhenAsked();
    const UnlockableItem* DueStep() const;
    Ref<Transform> PlaceForWhatIsCarried() const;
    /// The nearest bin that stands, where what has nowhere else to go is thrown away.
    Ref<Transform> NearestBin() const;
    bool HasReachedTarget(const Vec3& playerPosition) const;
    /// Whether what the step at `zone` teaches has happened already: the money picked up, the table cleared.
    bool IsDeedDone(const InteractArea& zone) const;
    /// The step's own target, or where to go first to be able to do it there.
    Ref<Transform> LeadTo(Ref<Transform> target) const;
    std::string CompletionKey(std::string_view tutorialKey) const;

    Ref<UI::Text> tutorialText;
    Ref<BaseStack> playerStack;
    float targetReachDistance = 0.75f;  ///< Metres, for a target that is no trigger zone.
    float playerRadius = 0.2f;
    float tutorialCompletedShowTime = 3;                                  ///< Seconds.
    std::vector<StackTypeTransformPair> tutorialArrowTargets;             ///< `NONE` lists the places for empty hands.
    std::vector<StackTypeTransformPair> alternativeTutorialArrowTargets;  ///< For a food that nobody has ordered.

    std::string mapID;
    Places tutorialArrowTargetByStackType;
    Places alternativeTutorialArrowTargetByStackType;
    Ref<Collider> currentTargetCollider;
    Ref<InteractArea> currentTargetZone;  ///< The station's zone that the target lies in, if any.
    bool hasWorkedAtTarget = false;       ///< That zone's station has worked for the player since the target was set.
    RoutineHandle completionMessage;
};

}  // namespace Tarnmoor
