#include "game/core/managers/advertisement_manager.h"
#include "game/screens/popups/ui_popup_base.h"
#include "game/world/actors/character_movement_controller.h"
#include "game/world/actors/player_controller.h"
#include "platform/ad_services/service_screen.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

/// Where a thumb goes down on the joystick, and how far it pushes to walk at full speed.
struct Thumb {
    Vec2 Down;
    float Push = 0;

    static Thumb On(const UI::Joystick& joystick) {
        const Rect area = joystick.GetRect().WorldRect();
        return {area.Min + area.Size() * Vec2(0.5f, 0.25f),
                0.9f * joystick.Reach * area.Size().x / joystick.GetRect().Size().x};
    }
};

using MainViewTest = MapScreensTest;

TEST_F(MainViewTest, TheNextTargetButtonLooksForTheNextUnlock) {
    UnlockFirst(1);
    ASSERT_TRUE(IsShown("Managers/MainView/NextTarget"));
    TapOn("Managers/MainView/NextTarget");
    RunFor(0.5);
    EXPECT_FALSE(IsShown("Managers/MainView/NextTarget/Hint"));
}

TEST_F(MainViewTest, TheOfferAtTheStartWaitsForTheWalkUnderWayToEnd) {
    // A player who was offered the removal of ads before is offered it again as the map starts.
    Prefs().SetInt("shown_no_ads", 1);
    Prefs().Flush();
    StartThroughLoading();
    const auto [thumb, push] = Thumb::On(Get<UI::Joystick>("Managers/Joystick"));
    const Vec3 start = Hub().PlayerController->Position();
    CurrentInput().BeginTouch(thumb);
    Step();
    CurrentInput().MoveTouch(thumb + Vec2(0, push));
    RunFor(4);
    EXPECT_FALSE(IsShown("Managers/MainView/NoAds"));
    EXPECT_GT(glm::distance(Hub().PlayerController->Position(), start), 2.0f);

    CurrentInput().EndTouch(thumb + Vec2(0, push));
    EXPECT_TRUE(RunUntil([] { return IsShown("Managers/MainView/NoAds"); }, 1));
}

/// The first map as the app starts it after a quarter of an hour of play, when the next success brings an
/// interstitial.
class InterstitialTest : public MapScreensTest {
protected:
    InterstitialTest() {
        Prefs().SetFloat("LocalStatistics_StagePlaytime_1", 1000);
        // That much play would ask for a rating over everything.
        Prefs().SetInt("last_review", 1);
        Prefs().Flush();
        Step();
        Start();
    }
    /// Starts the app with no interstitial seen yet, and with the map button in.
    void Start() {
        StartThroughLoading();
        Object("Managers/MainView/Safe/SideButtons/Map").SetActive(true);
        // The ads' own shortest gap since the last interstitial, or since the start.
        RunFor(61);
        // A later start offers the removal of ads once it has been offered.
        CloseAll();
        EXPECT_FALSE(ServiceScreen::IsAnyOpen());
    }
    /// Makes an interstitial due, as an unlock does.
    static void Succeed() { AdvertisementManager::Instance()->DidGoodAction = true; }
    static Vec2 MiddleOf(std::string_view path) { return UI::RectTransform::Of(Object(path)).WorldRect().Center(); }
    /// Sits through the interstitial and closes it.
    void CloseAd() {
        SitThroughServiceScreen();
        RunFor(1);
    }
};

TEST_F(InterstitialTest, AWalkThatIsOnWhenAnAdIsDueGoesOnAndTheAdWaitsForTheFingerToLift) {
    const auto [thumb, push] = Thumb::On(Get<UI::Joystick>("Managers/Joystick"));
    CurrentInput().BeginTouch(thumb);
    Step();
    CurrentInput().MoveTouch(thumb + Vec2(0, push));
    RunFor(0.5);
    const Vec3 walking = Hub().PlayerController->Position();
    Succeed();
    RunFor(3);
    EXPECT_FALSE(ServiceScreen::IsAnyOpen());
    EXPECT_GT(glm::distance(Hub().PlayerController->Position(), walking), 1.5f);

    CurrentInput().EndTouch(thumb + Vec2(0, push));
    Step();
    EXPECT_FALSE(ServiceScreen::IsAnyOpen());
    EXPECT_TRUE(RunUntil(&ServiceScreen::IsAnyOpen, 0.5));
}

TEST_F(InterstitialTest, AButtonHeldWhenAnAdIsDueDoesItsWorkAndTheAdComesAfter) {
    struct Case {
        const char* button;
        const char* opens;   ///< What the button brings up; empty when it closes what it belongs to.
        const char* closes;  ///< What the tap takes away.
    };
    for (const Case& test : {Case{"Managers/MainView/NoAds/Panel/Close", "", "Managers/MainView/NoAds"},
                             Case{"Managers/MainView/Safe/SideButtons/Map", "Managers/MainView/WorldMap", ""}}) {
        SCOPED_TRACE(test.button);
        // The first interstitial offers the removal of ads, so the offer is opened the way the pacing opens it.
        if (*test.closes) {
            AdvertisementManager::Instance()->OnOfferNoAds.Raise(false);
            RunFor(0.5);
            ASSERT_TRUE(IsShown(test.closes));
        }
        const Vec2 finger = MiddleOf(test.button);
        CurrentInput().BeginTouch(finger);
        Step();
        Succeed();
        RunFor(2);
        EXPECT_FALSE(ServiceScreen::IsAnyOpen());

        // The tap's work is done in the frame that it lifts, and only then may the ad come.
        CurrentInput().EndTouch(finger);
        Step();
        EXPECT_FALSE(ServiceScreen::IsAnyOpen());
        if (*test.opens) {
            EXPECT_TRUE(IsShown(test.opens));
        }
        if (*test.closes) {
            EXPECT_TRUE(Get<UIPopupBase>(test.closes).IsClosing());
        }
        ASSERT_TRUE(RunUntil(&ServiceScreen::IsAnyOpen, 0.5));
        CloseAd();
        if (*test.opens) {
            EXPECT_TRUE(IsShown(test.opens));
        }
        // The offer that follows an ad comes only once; the one that was closed stays closed.
        if (*test.closes) {
            EXPECT_FALSE(IsShown(test.closes));
        }
        CloseAll();
        // Later interstitials come at an interval; the next case starts from a success again.
        Prefs().SetInt("has_first_ads_shown", 0);
        Prefs().Flush();
        Step();
        Start();
    }
}

}  // namespace
}  // namespace Testing
