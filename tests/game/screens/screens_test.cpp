/*
 * Checks the parts that the screens share: popups and their closing, the pass's tutorial pointer,
 * the order bubble, short messages and the sliding switch. Popups and buttons are built from small
 * templates written by the tests and placed under the main view, then tapped by their path. Much
 * depends on timing, so the tests run the game for less or more than an animation or a delay takes
 * and look at the state between. Popups and the pointer wait for each other, which makes the order
 * of opening and closing matter.
 */
#include "game/core/managers/ui_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "game/screens/widgets/slide_toggle_button.h"
#include "game/screens/widgets/text_widgets.h"
#include "tests/game/cafe_test.h"

namespace Testing {
namespace {

class ScreensTest : public CafeTest {
protected:
    /// Adds a popup with a button on its panel, and counts that button's clicks.
    UIPopupBase& AddPopup(const std::string& name, std::string_view fields) {
        // Doubled braces come out as single ones, and the fields go inside the UIPopupResult
        // component; an empty string gives a component without fields. The template's name becomes
        // the object's name, so "Shop" is reached as "Managers/MainView/Shop".
        WriteContent(name + ".json", fmt::format(R"({{"template": "templates/screens/result_popup",
            "components": {{"UIPopupResult": {{{}}}}},
            "overrides": {{"Panel": {{"children": [{{"name": "Buy", "template": "templates/ui/button"}}]}}}}}})",
                                                 fields));
        const Ref<UIPopupBase> popup = Template<UIPopupBase>::Load(name).Instantiate(Object("Managers/MainView"));
        // A click both counts and closes, so a second count without a new Open would mean that a
        // closing popup still took taps.
        popup->Object().Find("Panel/Buy")->GetComponent<UI::Button>()->Clicked.Subscribe(popup, [this, popup] {
            ++purchases;
            popup->Close();
        });
        popup->Open();
        // Lets the opening finish, so the popup is returned standing and ready for taps.
        RunFor(0.4);
        return *popup;
    }
    static UIViewMain& MainView() { return *UIManager::Instance()->uiMainView; }

    int purchases = 0;
};

// The two taps in a row give one purchase, as the first has begun the close. Open then comes in
// the middle of that close.
TEST_F(ScreensTest, AClosingPopupTakesNoSecondTapAndOpeningCallsTheCloseOff) {
    UIPopupBase& popup = AddPopup("Shop", R"("popupAnimationType": "Slide")");
    TapOn("Managers/MainView/Shop/Panel/Buy");
    TapOn("Managers/MainView/Shop/Panel/Buy");
    EXPECT_EQ(purchases, 1);

    popup.Open();
    // Longer than the close would have taken, so the next tap counts only if the close was really
    // called off.
    RunFor(1);
    TapOn("Managers/MainView/Shop/Panel/Buy");
    EXPECT_EQ(purchases, 2);
    RunFor(0.4);
    EXPECT_FALSE(popup.Object().IsActive());
}

TEST_F(ScreensTest, TheBackgroundClosesOnlyAfterItsDelayAndEscapeClosesAll) {
    UIPopupBase& popup = AddPopup("News", R"("isClosableAfterDelay": true)");
    // A point in the corner, off the panel. At 0.4 seconds after the opening it is too early to
    // close the popup; 2 seconds later the same tap does.
    Tap({10, 10});
    EXPECT_FALSE(popup.IsClosing());
    RunFor(2);
    Tap({10, 10});
    EXPECT_TRUE(popup.IsClosing());

    // Called while the popup is closing, so that two popups stand when Escape is pressed and one
    // key press has to close both.
    popup.Open();
    MainView().OpenPopupResult(UIManager::Instance()->GetMoneyIconUI(), 25);
    RunFor(0.4);
    Draw();
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/Result/Panel/Count").GetText(), "x 25");
    CurrentInput().PressKey(Key::Escape);
    RunFor(0.2);
    EXPECT_FALSE(CurrentScene().FindFirst<UIPopupBase>());
}

TEST_F(ScreensTest, ANewPassLevelPointsAtItsButtonsInTurnOnlyOnce) {
    // The buttons get names for their paths, and positions far enough apart that a tap on one
    // cannot land on the other.
    const auto addButton = [&](const char* name, Vec2 position) {
        const auto button = Template<UI::Button>::Load("templates/ui/button").Instantiate(Object("Managers/MainView"));
        button->Object().Name = name;
        button->GetRect().SetAnchoredPosition(position);
        return button;
    };
    const Ref<UI::Button> first = addButton("First", {-200, 300}), second = addButton("Second", {100, -300});
    // One entry, for the first pass level: First stays hidden until the level is reached, and
    // Second is where the pointer goes after First is tapped.
    Hub().PassActivatesObjectList = {{.unlockObjects = {first->Object()}, .secondTutorialButton = second}};
    UI::RectTransform& frame = Get<UI::RectTransform>("Managers/TutorialView/Frame");

    // In this café 10 points make the first level, so 5 unlock nothing yet.
    Hub().SetPassExp(5);
    EXPECT_FALSE(first->Object().IsActive());
    Hub().SetPassExp(10);
    Step();
    // The pointer waits for the level-up popup to go.
    EXPECT_FALSE(frame.Object().IsActive());
    CurrentInput().PressKey(Key::Escape);
    RunFor(0.4);
    Draw();
    // The frame stands 11 units outside the button on each side.
    EXPECT_EQ(frame.WorldRect(), first->GetRect().WorldRect().Grown(11));
    TapOn("Managers/MainView/First");
    EXPECT_EQ(frame.WorldRect(), second->GetRect().WorldRect().Grown(11));
    TapOn("Managers/MainView/Second");
    // Both buttons have been tapped, so neither another tap on First nor more points may bring the
    // pointer back.
    TapOn("Managers/MainView/First");
    Hub().SetPassExp(15);
    Step();
    EXPECT_FALSE(frame.Object().IsActive());
}

// Follows the queue to its end: NewTable stands, the level-up waits for it, and the pointer waits
// until both are gone.
TEST_F(ScreensTest, ThePointerAndItsShadeWaitWhilePopupsStandAndComeWhenTheLastCloses) {
    const auto button = Template<UI::Button>::Load("templates/ui/button").Instantiate(Object("Managers/MainView"));
    button->Object().Name = "Staff";
    Hub().PassActivatesObjectList = {{.unlockObjects = {button->Object()}}};
    SceneObject& frame = Object("Managers/TutorialView/Frame");
    UIPopupBase& table = AddPopup("NewTable", "");

    // The pass level's level-up popup waits for the other to close, and its pointer for both.
    Hub().SetPassExp(10);
    Step();
    Draw();
    // The waiting popup already exists as an object, only inactive, so it can be looked up here.
    UIPopupBase& levelUp = Get<UIPopupBase>("Managers/MainView/LevelUp");
    EXPECT_FALSE(levelUp.Object().IsActive());
    EXPECT_FALSE(frame.IsActiveInHierarchy());
    table.Close();
    RunFor(0.4);
    ASSERT_TRUE(levelUp.Object().IsActive());
    EXPECT_FALSE(frame.IsActiveInHierarchy());
    // The shade would lie over what is left of a popup while it shrinks away.
    levelUp.Close();
    // One frame after Close the popup is still shrinking, and the pointer must not be there yet;
    // 0.4 seconds later it must.
    Step();
    EXPECT_FALSE(frame.IsActiveInHierarchy());
    RunFor(0.4);
    EXPECT_TRUE(frame.IsActiveInHierarchy());
    EXPECT_TRUE(Object("Managers/TutorialView/Frame/Mask").IsActiveInHierarchy());
    EXPECT_EQ(UI::RectTransform::Of(frame).WorldRect(), button->GetRect().WorldRect().Grown(11));

    // A popup that opens over the pointer sends it away again until it closes; a tap on the button ends it.
    table.Open();
    Step();
    EXPECT_FALSE(frame.IsActiveInHierarchy());
    table.Close();
    RunFor(0.4);
    EXPECT_TRUE(frame.IsActiveInHierarchy());
    TapOn("Managers/MainView/Staff");
    // Opening and closing a popup brought the pointer back before. After the tap on the button the
    // same steps must not.
    table.Open();
    RunFor(0.4);
    table.Close();
    RunFor(0.4);
    EXPECT_FALSE(frame.IsActiveInHierarchy());
}

// The player walks away from the bubble's target, and the view moves with the player until the
// target is out of sight.
TEST_F(ScreensTest, AnOrderBubbleSticksToItsTargetFadesOffScreenAndFollowsTheTier) {
    const Ref<HUDOrderInfo> bubble = UIManager::Instance()->Get<HUDOrderInfo>();
    bubble->ShowInfo(Object("Managers/Respawn").GetTransform(), StackType::FOOD_01);
    // Without an offset the bubble's place is exactly the target's point on the screen, so the two
    // can be compared directly.
    bubble->SetOffset({});
    CurrentInput().PressKey(Key::Left);
    RunFor(0.5);
    EXPECT_THAT(bubble->Position(), IsNear(Camera::Main()->WorldToScreenPoint({}), 0.01f));
    EXPECT_EQ(bubble->GetComponent<UI::CanvasGroup>()->Alpha, 1);
    RunFor(2);
    EXPECT_EQ(bubble->GetComponent<UI::CanvasGroup>()->Alpha, 0);

    // Pays for the upgrade. The bubble is not shown anew afterwards, so its icon has to follow the
    // food's tier by itself.
    Hub().AdjustMoney(5000);
    Hub().UpgradeFood(StackType::FOOD_01, 1);
    EXPECT_EQ(bubble->FoodIcon->GetSprite(), LoadAsset<Sprite>("icons/food/hot_coffee_1"));
}

TEST_F(ScreensTest, ABubbleOverThePlayerLetsThePlayerShowThrough) {
    const Ref<HUDOrderInfo> bubble = UIManager::Instance()->Get<HUDOrderInfo>();
    bubble->ShowInfo(Player().GetTransform(), StackType::FOOD_01);
    bubble->SetOffset(kUp);
    Step(2);
    // A reference, so the second check reads the new Alpha after the bubble has moved.
    const UI::CanvasGroup& look = *bubble->GetComponent<UI::CanvasGroup>();
    EXPECT_LT(look.Alpha, 0.5f);
    // Three units to the side the bubble no longer covers the player, and turns opaque again.
    bubble->SetOffset(kUp + kRight * 3.0f);
    Step();
    EXPECT_EQ(look.Alpha, 1);
}

TEST_F(ScreensTest, WarningsAndToastsTakeThemselvesAway) {
    MainView().ShowWasteWarning();
    Get<HUDToast>("Managers/MainView/Toast").Show("loading");
    // Time runs on between the rounds: the warning is checked at 0.3 seconds and the toast at 0.6.
    // Both must be gone by 1.6, though nothing closes them.
    for (const char* name : {"Managers/MainView/WasteWarning", "Managers/MainView/Toast"}) {
        RunFor(0.3);
        EXPECT_TRUE(Object(name).IsActive() && !Get<UI::Text>(name).GetText().empty()) << name;
    }
    RunFor(1);
    EXPECT_FALSE(Object("Managers/MainView/WasteWarning").IsActive() || Object("Managers/MainView/Toast").IsActive());
}

TEST_F(ScreensTest, ASwitchFlipsAndSlidesWhenTapped) {
    // The "." names the switch's own object as the background, so the colour checked at the end is
    // that of its own Image; the knob is a child found by name.
    WriteContent("Switch.json", R"({"components": {"RectTransform": {"Size": 200}, "Image": {}, "Button": {},
                                                   "SlideToggleButton": {"backgroundImage": ".", "buttonImage": "Knob"}},
                                    "children": [{"name": "Knob", "components": {"RectTransform": {"Size": 80}, "Image": {}}}]})");
    const auto toggle = Template<SlideToggleButton>::Load("Switch").Instantiate(Object("Managers/MainView"));
    std::vector<bool> values;
    toggle->OnChangeValue.Subscribe(toggle, [&](bool isOn) { values.push_back(isOn); });
    TapOn("Managers/MainView/Switch");
    RunFor(0.3);
    // The switch starts on, so a single tap reports false, and reports it only once.
    EXPECT_THAT(values, testing::ElementsAre(false));
    EXPECT_EQ(Get<UI::RectTransform>("Managers/MainView/Switch/Knob").AnchoredPosition(), Vec2(-90, 0));
    EXPECT_EQ(toggle->GetComponent<UI::Image>()->GetColor(), kBlack);
}

}  // namespace

}  // namespace Testing
