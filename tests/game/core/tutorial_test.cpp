#include "game/core/progression/tutorial_manager.h"
#include "game/world/actors/acting_animation_controller.h"
#include "game/world/actors/character_movement_controller.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/ui/joystick.h"
#include "platform/ui/pointer_router.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

/// A new player on the first map who does only what the guidance shows: walks where the arrow at their feet points,
/// by the joystick, and stands there.
class TutorialTest : public MapScreensTest {
protected:
    static constexpr float kArrived = 0.15f;  ///< Metres from the arrow's target at which the player stops.

    /// Walks a frame's way towards `target` by the joystick, or lets go once there. False while no touch reaches it.
    bool WalkTowards(const Vec3& target) {
        const Vec3 from = Hub().Player->Position();
        const std::vector<Vec3> corners = NavMeshSurface::Current()->Mesh().FindPath(from, target).Corners;
        const auto next =
            std::ranges::find_if(corners, [&](const Vec3& c) { return glm::length(Flat(c - from)) > kArrived; });
        if (next == corners.end()) {
            Lift();
            return true;
        }
        return Steer(Flat(*next - from));
    }

    bool Steer(const Vec3& direction) {
        auto& joystick = Get<UI::Joystick>("Managers/Joystick");
        // Where a thumb goes, low on the screen and clear of the player.
        const Rect rect = joystick.GetRect().WorldRect();
        const Vec2 middle = rect.Min + rect.Size() * Vec2(0.5f, 0.25f);
        if (!isDown) {
            if (!joystick.IsUsable() || UI::PointerRouter::Current().PressTargetAt(middle) != Ref(joystick.Object()))
                return false;
            CurrentInput().BeginTouch(middle);
            isDown = true;
        }
        UI::RectTransform& area = joystick.GetRect();
        const float push = 0.9f * joystick.Reach * area.WorldRect().Size().x / area.Size().x;
        const Vec3 onScreen = AngleAxis(-CharacterMovementController::kViewHeading, kUp) * direction;
        finger = middle + Normalized(Vec2(onScreen.x, onScreen.z)) * push;
        CurrentInput().MoveTouch(finger);
        return true;
    }

    void Lift() {
        if (std::exchange(isDown, false)) CurrentInput().EndTouch(finger);
    }

    static std::string Guidance() { return Get<UI::Text>("Managers/MainView/Guidance").GetText(); }

    bool isDown = false;
    Vec2 finger;
};

TEST_F(TutorialTest, FollowingTheArrowServesTheFirstCustomerBuysTheNextUnlockAndEndsTheSteps) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    std::int64_t money = Hub().PlayerMoney();
    int unlocksWhenPaid = -1;
    bool isCollecting = false;
    double paidAt = 0;  // seconds
    std::pair<std::string, Ref<Transform>> shown;
    int step = 0, drawIn = -1;
    std::vector<std::string> steps;
    constexpr int kMostFrames = 6 * 60 * 60;
    for (int frame = 0; frame < kMostFrames; ++frame) {
        const bool hasBoughtAfterPay = unlocksWhenPaid >= 0 && Hub().UnlockCount() > unlocksWhenPaid;
        if (hasBoughtAfterPay && tutorial->GetCurrentActiveTutorialKey().empty()) break;
        const Ref<Transform> target = tutorial->CurrentTutorialArrowTarget;
        if (std::pair(Guidance(), target) != shown) {
            shown = {Guidance(), target};
            steps.push_back(fmt::format("{:.1f}s \"{}\" -> {}", frame * kFrame, shown.first,
                                        target ? target->Object().Path() : "nothing"));
            if (target) drawIn = 10;
        }
        if (drawIn >= 0 && drawIn-- == 0) Draw(fmt::format("tutorial_{:02}", ++step));
        if (!target) {
            Lift();
        } else if (!WalkTowards(target->Position())) {
            CloseAll();  // whatever popup opened on the way, as a player does to get back to the café
        }
        Step();
        // The first customer's pay lies on their table, and the guidance says when to pick it up.
        isCollecting |= shown.first == "Collect your money";
        if (Hub().PlayerMoney() > money && unlocksWhenPaid < 0 && isCollecting) {
            unlocksWhenPaid = Hub().UnlockCount();
            paidAt = frame * kFrame;
        }
        money = Hub().PlayerMoney();
    }
    std::string trail;
    for (const std::string& line : steps) trail += line + "\n";
    EXPECT_GE(unlocksWhenPaid, 0) << "The first customer's pay never reached the player:\n" << trail;
    EXPECT_LE(paidAt, 120) << "The first meal should be paid within two minutes:\n" << trail;
    EXPECT_GT(Hub().UnlockCount(), unlocksWhenPaid) << "Nothing was bought after the first pay:\n" << trail;
    EXPECT_EQ(tutorial->GetCurrentActiveTutorialKey(), "") << "A step was left undone:\n" << trail;
}

}  // namespace
}  // namespace Testing
