/*
 * Plays fingers, keys and the wheel against small scenes built from JSON and checks what the
 * controls report. Open loads a scene and subscribes to its buttons, so that `clicks` collects
 * their names in order. ClicksOfTap empties that list before it taps, while tests that press, drag
 * and lift step by step read it as it has grown. Positions are pixels of a 540 x 960 screen with y
 * upwards, so a centred control of size 100 spans x 220 to 320 and y 430 to 530.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/interface_test.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{270, 480};

/// Something for a button to call.
struct Till : Component {
    int Total = 0;

    // Gives Add the name by which the scene's OnClick entry reaches it.
    void Describe(Fields& fields) override { fields.Method("Add", this, &Till::Add); }
    void Add(int amount) { Total += amount; }
};
const RegisterComponent<Till> kTill;

class ControlsTest : public InterfaceTest {
protected:
    /// Opens the scene and notes the names of the buttons that are clicked.
    void Open(std::string_view objects) {
        OpenScene(objects);
        // Buttons that are added to the scene after this are not noted.
        for (const Ref<UI::Button> button : CurrentScene().FindAll<UI::Button>(Search::All))
            button->Clicked.Subscribe(button, [this, button] { clicks.push_back(button->Name()); });
    }
    std::vector<std::string> ClicksOfTap(Vec2 point) {
        // Without this the result would also hold the clicks of earlier gestures in the same test.
        clicks.clear();
        Tap(point);
        return clicks;
    }
    void Type(Key key) {
        // Both events are given before a frame runs, so a control has to act on a key that is
        // already up again.
        CurrentInput().PressKey(key);
        CurrentInput().ReleaseKey(key);
        Step(2);
    }
    static Vec2 Axes() { return {CurrentInput().Axis(kHorizontalAxis), CurrentInput().Axis(kVerticalAxis)}; }

    std::vector<std::string> clicks;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndLiftedOverIt) {
    Open(OnCanvas(R"({"name": "Buy", "components": {"RectTransform": {"Size": 100}, "Till": {},
        "Button": {"OnClick": [{"Target": ".", "Method": "Add", "Argument": 5}]}}, "children": [
        {"name": "Icon", "components": {"RectTransform": {"Size": 20, "Position": [100, 0]}, "Image": {}}}]})"));
    auto& button = Get<UI::Button>("UI/Buy");

    Press(kMiddle);
    EXPECT_TRUE(button.IsPressed());
    // The button ends at y = 530, so the finger is lifted off it. The next gesture is the reverse:
    // it starts outside and ends on the button.
    DragTo({270, 700});
    Lift();
    EXPECT_FALSE(button.IsPressed());
    Press({270, 700});
    DragTo(kMiddle);
    Lift();
    EXPECT_THAT(clicks, IsEmpty());

    // This point is on the icon, which spans x 360 to 380, and outside the button's own rectangle:
    // a touch on a child counts for the button above it.
    EXPECT_THAT(ClicksOfTap({370, 480}), ElementsAre("Buy"));
    // One call of Add, so neither of the drags reached the till.
    EXPECT_EQ(Get<Till>("UI/Buy").Total, 5);
    button.Interactable = false;
    EXPECT_THAT(ClicksOfTap(kMiddle), IsEmpty());
}

TEST_F(ControlsTest, ATouchGoesToWhatIsOnTop) {
    Open(R"([
        {"name": "High", "components": {"Canvas": {"SortOrder": 1}, "CanvasGroup": {}}, "children": [
            {"name": "Backdrop", "components": {"Button": {}}},
            {"name": "Panel", "components": {"RectTransform": {"Size": 200}, "Image": {}}},
            {"name": "Caption", "components": {"Text": {"Text": "Lets touches by"}}}]},
        {"name": "Low", "components": {"Canvas": {}}, "children": [{"name": "Under", "components": {"Button": {}}}]}])");
    EXPECT_THAT(ClicksOfTap({10, 10}), ElementsAre("Backdrop"));
    // The panel has no button but takes the touch all the same and keeps it from the backdrop. The
    // caption comes later still and is passed over.
    EXPECT_THAT(ClicksOfTap(kMiddle), IsEmpty());
    EXPECT_EQ(UI::PointerRouter::HitAt(kMiddle)->Name, "Panel");

    Object("High/Panel").GetTransform().SetLocalScale(Vec3(0));
    EXPECT_THAT(ClicksOfTap(kMiddle), ElementsAre("Backdrop"));
    // A group that is not interactable still stops the touch: neither its own button nor the one
    // beneath it clicks.
    Get<UI::CanvasGroup>("High").Interactable = false;
    EXPECT_THAT(ClicksOfTap(kMiddle), IsEmpty());
    Get<UI::Canvas>("Low").SortOrder = 2;
    EXPECT_THAT(ClicksOfTap(kMiddle), ElementsAre("Under"));
    Get<UI::Canvas>("Low").SortOrder = 0;
    // Low is beneath again, so this touch has to pass through all of High to reach Under.
    Get<UI::CanvasGroup>("High").BlocksTouches = false;
    EXPECT_THAT(ClicksOfTap(kMiddle), ElementsAre("Under"));
}

TEST_F(ControlsTest, ACutOutStopsTouchesEverywhereButInItsHole) {
    Open(OnCanvas(R"({"name": "Target", "components": {"Button": {}}},
        {"name": "Hole", "components": {"RectTransform": {"Size": 100}, "Image": {}, "Mask": {"ShowGraphic": false}},
         "children": [{"name": "Dim", "components": {"RectTransform": {"Size": 2000}, "Image": {"IsCutOut": true}}}]})"));
    // The dim image is large enough to cover the screen, but as a cut-out it counts only outside
    // the hole. The hole's own image is not shown and does not hold the middle touch back either.
    EXPECT_THAT(ClicksOfTap({10, 10}), IsEmpty());
    EXPECT_THAT(ClicksOfTap(kMiddle), ElementsAre("Target"));
}

TEST_F(ControlsTest, APressEndsWithoutAClickWhenRoutingStopsOrTheButtonGoes) {
    Open(OnCanvas(R"({"name": "Play", "components": {"Button": {}}})"));
    Press(kMiddle);
    // Switched off in mid-press: the button must come up without a click, and the tap that follows
    // must do nothing.
    UI::PointerRouter::Current().IsEnabled = false;
    Lift();
    EXPECT_FALSE(Get<UI::Button>("UI/Play").IsPressed());
    Tap(kMiddle);

    UI::PointerRouter::Current().IsEnabled = true;
    Press(kMiddle);
    Object("UI").Destroy();
    // A frame runs between the destruction and the lift, so the finger comes up when the pressed
    // button is gone.
    Step();
    Lift();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ControlsTest, TheJoystickSteersFromAnywhereButAButton) {
    Open(R"([{"template": "templates/ui/joystick", "name": "Stick"},
        {"name": "UI", "components": {"Canvas": {}}, "children": [
            {"name": "Shop", "components": {"RectTransform": {"Size": 100}, "Button": {}}}]}])");
    Press(kMiddle);
    DragTo({400, 480});
    // The finger went down on the shop button and stays with it, even at x = 400, well past the
    // button's edge at 320.
    EXPECT_EQ(Axes(), Vec2(0));
    Lift();

    Press({100, 100});
    EXPECT_THAT(OnScreen("Stick/Base").Center(), IsNear(Vec2(100, 100), 0.01f));
    DragTo({100, 400});
    EXPECT_THAT(Axes(), IsNear(Vec2(0, 1), 0.01f));
    // This is still 180 above where the finger went down. From a base left at y = 100 it would
    // read as up; it reads as fully down only because the base followed the finger towards 400.
    DragTo({100, 280});
    EXPECT_THAT(Axes(), IsNear(Vec2(0, -1), 0.01f)) << "the base was pulled along";

    // Fingers 1 and 2 tap while the first one still holds the stick. One lands on the shop button,
    // the other on free screen.
    CurrentInput().BeginTouch(kMiddle, 1);
    CurrentInput().EndTouch(kMiddle, 1);
    CurrentInput().BeginTouch({500, 50}, 2);
    CurrentInput().EndTouch({500, 50}, 2);
    Step(4);
    EXPECT_THAT(clicks, ElementsAre("Shop"));
    EXPECT_THAT(Axes(), IsNear(Vec2(0, -1), 0.01f)) << "other fingers leave it alone";

    CurrentInput().EndTouch({100, 280});
    Step();
    EXPECT_EQ(Axes(), Vec2(0));
    EXPECT_FALSE(Object("Stick/Base").IsActive());

    Press({100, 100});
    DragTo({300, 100});
    Object("Stick").SetActive(false);
    // No frame runs after the stick is switched off, so the axes have to be reset at that very
    // moment.
    EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(ControlsTest, AScrollViewTakesADragFromAButtonCoastsAndSpringsBack) {
    Open(OnCanvas(R"({"name": "View", "components": {"RectTransform": {"Size": 400}, "RectMask": {},
                                                     "ScrollView": {"Content": "List"}}, "children": [
        {"name": "List", "components": {"RectTransform": {"Anchor": "TopEdge", "Size": [0, 1400]}},
         "children": [{"name": "Row", "components": {"Button": {}}}]}]})"));
    auto& view = Get<UI::ScrollView>("UI/View");
    EXPECT_THAT(ClicksOfTap(kMiddle), ElementsAre("Row"));
    // The list hangs from y = 680 down to -720, so its row does lie under this point; the view
    // ends at 280.
    EXPECT_THAT(ClicksOfTap({270, 100}), IsEmpty()) << "masked";

    Press(kMiddle);
    // The finger also moves 30 sideways, yet the content's x must stay exactly 0.
    DragTo({300, 600}, 8);
    Lift();
    EXPECT_THAT(clicks, IsEmpty());
    const float released = view.Content->AnchoredPosition().y;
    EXPECT_NEAR(released, 120, 20);
    ASSERT_TRUE(RunUntil([&] { return view.Velocity == Vec2(0); }));
    // The content covers this distance after the finger has gone, before its velocity reaches
    // exactly zero.
    EXPECT_GT(view.Content->AnchoredPosition().y, released + 100);
    EXPECT_EQ(view.Content->AnchoredPosition().x, 0);

    // Normalized y is 1 at the top and 0 at the bottom, where the content stands at 1400 - 400 =
    // 1000. The drag pulls it past that end, and a second after the lift it must be back at
    // exactly 1000.
    view.SetNormalizedPosition({0, 0});
    Press(kMiddle);
    DragTo({270, 900});
    EXPECT_LT(view.NormalizedPosition().y, 0);
    Lift();
    RunFor(1);
    EXPECT_EQ(view.Content->AnchoredPosition().y, 1000);

    // Puts the pointer over the view first, so that the wheel has something to scroll.
    CurrentInput().MoveTouch(kMiddle);
    CurrentInput().Scroll({0, 100});
    Step();
    EXPECT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInsideItsRange) {
    Open(OnCanvas(R"({"name": "Volume", "components": {"RectTransform": {"Anchor": "BottomLeft", "Size": [200, 40]},
        "Slider": {"Max": 10, "WholeNumbers": true, "Fill": "Fill", "Handle": "Knob"}}, "children": [
        {"name": "Fill", "components": {"RectTransform": {"Anchor": "Fill"}}},
        {"name": "Knob", "components": {"RectTransform": {"Size": 40}}}]})"));
    std::vector<float> values;
    Get<UI::Slider>("UI/Volume").Changed.Subscribe(Object("UI"), [&](float value) { values.push_back(value); });

    Press({63, 20});
    // 63 of 200 pixels is 3.15 on a range of 10, rounded to 3. The fill's edge and the knob's
    // centre then go to 0.3 * 200 = 60, not to the finger's 63.
    EXPECT_THAT(OnScreen("UI/Volume/Fill"), Spans({0, 0}, {60, 40}));
    EXPECT_THAT(OnScreen("UI/Volume/Knob"), Spans({40, 0}, {80, 40}));
    // Done in one frame, because a slower drag would also report the whole numbers it passes. It
    // ends outside the slider in both directions and still gives Max.
    DragTo({500, 300}, 1);
    Lift();
    EXPECT_THAT(values, ElementsAre(3, 10));
}

TEST_F(ControlsTest, AToggleGroupKeepsOneOn) {
    Open(OnCanvas(R"({"name": "Tabs", "components": {"ToggleGroup": {}}, "children": [
        {"name": "A", "components": {"RectTransform": {"Anchor": "Left", "Size": 100},
            "Toggle": {"IsOn": true, "Group": "..", "Mark": "Tick"}}, "children": [{"name": "Tick"}]},
        {"name": "B", "components": {"RectTransform": {"Size": 100}, "Toggle": {"Group": ".."}}}]})"));
    auto& group = Get<UI::ToggleGroup>("UI/Tabs");
    Tap(kMiddle);
    // The first tap turns B on and A off. The second would turn B off, but without AllowNone the
    // group keeps its last one on.
    Tap(kMiddle);
    EXPECT_EQ(group.Selected()->Name(), "B");
    EXPECT_FALSE(Get<UI::Toggle>("UI/Tabs/A").IsOn());
    EXPECT_FALSE(Object("UI/Tabs/A/Tick").IsActive());

    group.AllowNone = true;
    Tap(kMiddle);
    EXPECT_FALSE(group.Selected());
}

TEST_F(ControlsTest, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    Open(OnCanvas(R"({"name": "Field", "components": {"RectTransform": {"Size": [300, 60]},
        "InputField": {"Label": "Label", "Placeholder": "Hint", "CharacterLimit": 4}}, "children": [
        {"name": "Label", "components": {"Text": {}}}, {"name": "Hint"}]})"));
    auto& field = Get<UI::InputField>("UI/Field");
    std::vector<std::string> ended;
    field.EditEnded.Subscribe(field, [&](const std::string& text) { ended.push_back(text); });
    // No field has the keyboard yet. Had these letters been kept, they would have used up the
    // limit of four.
    CurrentInput().TypeText("unheard");
    Tap(kMiddle);
    EXPECT_TRUE(CurrentInput().IsTyping);

    // The limit counts characters, not bytes, so only the fifth, "!", is dropped. Left puts the
    // caret before the é, Backspace takes the whole of 카, which is three bytes in UTF-8, and Home
    // and Delete take the a.
    CurrentInput().TypeText("aя카é!");
    Step();
    Type(Key::Left);
    Type(Key::Backspace);
    Type(Key::Home);
    Type(Key::Delete);
    EXPECT_EQ(field.Label->GetText(), "яé");
    EXPECT_FALSE(Object("UI/Field/Hint").IsActive());

    // A tap outside the field takes the keyboard away, and the end of the edit is reported once
    // with the final text.
    Tap({10, 10});
    EXPECT_FALSE(CurrentInput().IsTyping);
    EXPECT_THAT(ended, ElementsAre("яé"));
}

}  // namespace
}  // namespace Testing
