/*
 * Taps buttons and toggles on a test screen and looks at what views, the click bounce and the
 * address button make of it. A view written for the test notes the events passed to it, so the
 * order heard can be compared with the order of the taps. The remaining tests call helpers
 * directly, to mount a view, find parts by path and load the generator settings. Their errors are
 * counted in batches, as Take empties the list.
 */
#include "platform/services/phone_services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/platform/ui/interface_test.h"
#include "uikit/buttons/simple_click_animation.h"
#include "uikit/buttons/simple_open_url_btn.h"
#include "uikit/views/ui_base.h"
#include "uikit/views/ui_component_util.h"
#include "uikit/views/ui_generator_settings.h"

namespace Testing {
namespace {

using namespace Tallowick::UIv2;
using testing::ElementsAre, testing::SizeIs;

/// A view that writes down which of its controls it heard from.
struct ShopView final : UIBase {
    Ref<UI::Button> BTN_Buy;
    std::vector<std::string> heard;

    // Ties the scene's BTN_Buy entry to the member that OnButtonEvent compares against. Without it
    // the Buy button would be noted as "other".
    void Describe(Fields& fields) override { fields("BTN_Buy", BTN_Buy); }
    void OnButtonEvent(Ref<UI::Button> button) override { heard.push_back(button == BTN_Buy ? "buy" : "other"); }
    void OnToggleEvent(Ref<UI::Toggle> toggle) override { heard.push_back(toggle->IsOn() ? "on" : "off"); }
};
// Registers the type while the program starts, so that scene JSON can name ShopView as a
// component.
const RegisterComponent<ShopView> kShopView;

/// A button at a place of the screen, with more of its components.
std::string ButtonAt(std::string_view name, Vec2 position, std::string_view components = "") {
    // The extra components follow straight after the Button entry, so their text has to begin with
    // a comma.
    return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{"Size": 100, "Position": [{}, {}]}},
        "Image": {{}}, "Button": {{}}{}}}}})",
                       name, position.x, position.y, components);
}

class ViewsTest : public InterfaceTest {
protected:
    static constexpr Vec2 kMiddle{270, 480};
    float ScaleOf(std::string_view path) { return Object(path).GetTransform().LocalScale().x; }
};

TEST_F(ViewsTest, AViewHearsItsOwnControlsButNotThoseOfAViewInsideIt) {
    OpenScene(OnCanvas(fmt::format(
        R"({{"name": "Shop", "components": {{"ShopView": {{"BTN_Buy": "Buy"}}}}, "children": [{}, {}, {},
            {{"name": "Inner", "components": {{"UIBase": {{}}}}, "children": [{}]}}]}})",
        ButtonAt("Buy", {0, 0}), ButtonAt("Back", {0, 200}),
        R"({"name": "Sound", "components": {"RectTransform": {"Size": 100, "Position": [0, -200]}, "Image": {},
            "Toggle": {}}})",
        ButtonAt("Deeper", {0, 400}))));
    Tap(kMiddle);
    Tap(kMiddle + Vec2(0, 200));
    Tap(kMiddle + Vec2(0, -200));
    // Deeper belongs to the UIBase on Inner, so this last tap adds nothing to Shop's list.
    Tap(kMiddle + Vec2(0, 400));
    EXPECT_THAT(Get<ShopView>("UI/Shop").heard, ElementsAre("buy", "other", "on"));
}

TEST_F(ViewsTest, ATapBouncesTheButtonAndASecondTapStartsTheBounceAgain) {
    OpenScene(OnCanvas(ButtonAt(
        "Buy", {0, 0},
        R"(, "Button": {"OnClick": [{"Target": ".", "Method": "OnClickButton"}]}, "SimpleClickAnimation": {})")));
    EXPECT_EQ(ScaleOf("UI/Buy"), 1);
    // Touch down and up fall within one frame, to catch the bounce on its first frame, where the
    // scale is still 1.
    CurrentInput().BeginTouch(kMiddle);
    CurrentInput().EndTouch(kMiddle);
    Step();
    EXPECT_FLOAT_EQ(ScaleOf("UI/Buy"), 1);
    // About four frames at 60 a second, which is in the middle of the bounce.
    RunFor(0.067);
    EXPECT_NEAR(ScaleOf("UI/Buy"), 1.19f, 0.01f);
    // The tap comes while the button is still enlarged, and the scale starts over from 1 instead
    // of going on from 1.19.
    Tap(kMiddle);
    EXPECT_FLOAT_EQ(ScaleOf("UI/Buy"), 1);
    Step();
    EXPECT_NEAR(ScaleOf("UI/Buy"), 1.085f, 0.01f);
    RunFor(0.3);
    EXPECT_EQ(ScaleOf("UI/Buy"), 1);

    Object("UI/Buy").SetActive(false);
    // A click on an inactive button must not leave a bounce behind that begins once the button is
    // active again.
    Get<SimpleClickAnimation>("UI/Buy").OnClickButton();
    Object("UI/Buy").SetActive(true);
    Step();
    EXPECT_EQ(ScaleOf("UI/Buy"), 1);

    // Disabling the component alone stops the bounce where it is; enabling it again rests the button.
    auto& bounce = Get<SimpleClickAnimation>("UI/Buy");
    bounce.OnClickButton();
    Step(2);
    bounce.SetEnabled(false);
    // Kept for comparison after another 0.1 seconds. It must be above 1.05, or a button already at
    // rest would pass as a stopped one.
    const float stopped = ScaleOf("UI/Buy");
    RunFor(0.1);
    EXPECT_GT(stopped, 1.05f);
    EXPECT_EQ(ScaleOf("UI/Buy"), stopped);
    bounce.SetEnabled(true);
    EXPECT_EQ(ScaleOf("UI/Buy"), 1);
}

TEST_F(ViewsTest, AnAddressOpensOnlyFromItsOwnButton) {
    std::vector<std::string> opened;
    // Takes the place of the browser and notes the address, so that nothing is opened on the
    // machine running the test.
    UrlOpener::Current().Browser = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    OpenScene(
        OnCanvas(ButtonAt("Site", {0, 0}, R"(, "SimpleOpenURLBtn": {"_url": "https://example.com", "_button": "."})") +
                 "," + ButtonAt("Empty", {0, 200}, R"(, "SimpleOpenURLBtn": {"_button": "."})")));
    Tap(kMiddle);
    // Empty has no address, so its tap adds nothing to the list.
    Tap(kMiddle + Vec2(0, 200));
    // The button passed in is not the one in Site's _button field, so Site ignores the call
    // although it has an address to open.
    Get<SimpleOpenURLBtn>("UI/Site").OnClickButton_OpenUrlEvent(Object("UI/Empty").GetComponent<UI::Button>());
    EXPECT_THAT(opened, ElementsAre("https://example.com"));
}

TEST_F(ViewsTest, MountingNothingKeepsTheMountedViewAndPartsAreFoundByPath) {
    OpenScene(OnCanvas(R"({"name": "Shop", "components": {"UIBase": {}}, "children": [{"name": "Panel",
        "active": false, "children": [{"name": "Title", "components": {"Text": {}}}]}]})"));
    const Ref<UIBase> shop = Object("UI/Shop").GetComponent<UIBase>();
    EXPECT_TRUE(AssignHelper::MountUI(shop));
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
    // This new view was never mounted, so unmounting it must leave shop where it is.
    AssignHelper::UnmountUI(Object("UI").AddComponent<UIBase>());
    EXPECT_EQ(AssignHelper::MountedUI(), Ref<IClickEventable>(shop));
    AssignHelper::UnmountUI(shop);
    EXPECT_FALSE(AssignHelper::MountedUI());
    // The mounting calls above log a single error between them. Taking it here lets the searches
    // below start from an empty list.
    EXPECT_THAT(Errors.Take(), SizeIs(1));

    // Panel is inactive, and the search still finds the Title below it.
    EXPECT_TRUE(UIComponentUtil::FindComponent<UI::Text>(Ref<SceneObject>(Object("UI/Shop")), "Panel/Title"));
    // Title has a Text but no Image. A missing component gives an empty result without an error,
    // unlike a missing starting object.
    EXPECT_FALSE(UIComponentUtil::FindComponent<UI::Image>(Ref<Component>(shop), "Panel/Title"));
    EXPECT_THAT(Errors.Take(), SizeIs(0));
    // Starting from an empty object reference logs two messages; starting from an empty component
    // reference, below, logs one.
    EXPECT_FALSE(UIComponentUtil::FindComponent<UI::Text>(Ref<SceneObject>(), "Panel"));
    EXPECT_THAT(Errors.Take(), SizeIs(2));
    EXPECT_FALSE(UIComponentUtil::FindComponent<UI::Text>(Ref<Component>(), "Panel"));
    EXPECT_THAT(Errors.Take(),
                ElementsAre("[UIv2.UIComponentUtil.FindComponent<Text>] 오브젝트를 찾지 못했습니다. path: Panel"));
}

TEST_F(ViewsTest, TheGeneratorSettingsNameAComponentForEachKindOfWidget) {
    const auto settings = UIGeneratorSettings::Instance();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->TokenDataList().front().ClassName, "Button");
    // A second call hands back the same settings object, so callers share it.
    EXPECT_EQ(UIGeneratorSettings::Instance(), settings);
}

}  // namespace
}  // namespace Testing
