/*
 * Sweeps the player towards the current tutorial target from sixteen headings and compares screen
 * rectangles at each stop. The guide's arrow and distance figure, as far as they are shown, must
 * not overlap the pad's name or price. The sweep runs once for the first pad and once for the
 * second, and stops on a heading as soon as the pad would sense the player, so that the visit
 * itself changes nothing.
 */
#include "game/core/progression/tutorial_manager.h"
#include "game/world/helpers/tutorial_handler.h"
#include "game/world/interaction/interactor_reach.h"
#include "platform/physics/character_controller.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kArrow = "Managers/Player/Guide/Pointer/Arrow";
constexpr std::string_view kFigure = "Managers/Player/Guide/Pointer/Content/Label/Distance";

/// The guide on the shipped first map, seen through the game's own camera as the player walks up to its target.
class GuideTest : public MapScreensTest {
protected:
    /// Where the camera draws the arrow's model or the figure's digits.
    static std::optional<Rect> Drawn(std::string_view guide) {
        // The arrow is a mesh and the figure is text, so their screen bounds are measured in
        // different ways.
        return guide == kArrow ? ScreenRectOfModels(*Camera::Main(), Object(guide))
                               : ScreenRectOfWords(*Camera::Main(), Get<UI::Text>(guide));
    }
};

TEST_F(GuideTest, TheArrowAndItsFigureLeaveAPadsNameAndPriceReadableFromEverySide) {
    for (const int unlocks : {0, 1}) {
        UnlockFirst(unlocks);
        // Gives the guide time to take up its target before that is read.
        RunFor(0.5);
        const Ref<Transform> pad = TutorialManager::Instance()->CurrentTutorialArrowTarget;
        ASSERT_TRUE(pad);
        ASSERT_EQ(pad->Object().Path(), "/Managers/PayInZone");
        // Measured anew on each call, because the camera's view shifts as the player is moved.
        const auto words = [&](const char* part) {
            return ScreenRectOfWords(*Camera::Main(),
                                     Get<UI::Text>(fmt::format("Managers/PayInZone/Marking/{}", part)));
        };
        Transform& player = Object("Managers/Player").GetTransform();
        auto& reach = Get<InteractorReach>("Managers/Player/Reach");
        // Taken once per pad, since the pad stays put during the sweep while the player's own
        // shapes are recomputed at each stop.
        const Shape trigger = Get<BoxCollider>("Managers/PayInZone").WorldShape();
        const auto isFelt = [&] {
            // The player has just been set down without a frame passing, so the reach must be
            // aimed again or its collider would be tested where it was before.
            reach.Aim();
            // A gap of zero or less means touching or overlapping, and either the body or the
            // reach is enough.
            return Separate(Get<CharacterController>("Managers/Player").WorldShape(), trigger).Gap <= 0 ||
                   Separate(reach.GetComponent<Collider>()->WorldShape(), trigger).Gap <= 0;
        };
        // From every side, step by step, up to where the pad would feel the player.
        for (int side = 0; side < 16; ++side) {
            // Sixteen steps of 22.5° run from 0° to 337.5° and so close the circle without
            // repeating a side.
            const float heading = 22.5f * static_cast<float>(side);
            const Vec3 away = FromEuler(Vec3(0, heading, 0)) * kForward;
            for (float distance = 6; distance >= 1.25f; distance -= 0.05f) {
                SCOPED_TRACE(fmt::format("{} m from {} at {}°", distance, unlocks == 0 ? "the first pad" : "the second",
                                         heading));
                player.SetPosition(pad->Position() + away * distance);
                // Leaves before the next frame runs; a step taken in contact could start a payment
                // and move the guide on.
                if (isFelt()) break;
                Step();
                // A changed target would make the rectangles below belong to a different pad.
                ASSERT_EQ(TutorialManager::Instance()->CurrentTutorialArrowTarget, pad);
                // Far off, the guide shows in full.
                if (distance >= 3.5f) {
                    EXPECT_TRUE(IsShown(kArrow) && IsShown(kFigure));
                }
                for (const std::string_view guide : {kArrow, kFigure}) {
                    // Nearer than 3.5 the guide may hide a part, and a hidden part covers nothing.
                    if (!IsShown(guide)) continue;
                    const std::optional<Rect> drawn = Drawn(guide);
                    ASSERT_TRUE(drawn);
                    for (const char* part : {"Name", "Price"}) {
                        const std::optional<Rect> marking = words(part);
                        ASSERT_TRUE(marking);
                        EXPECT_FALSE(marking->Overlaps(*drawn)) << guide << " lies over the pad's " << part;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace Testing
