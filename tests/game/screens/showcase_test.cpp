/*
 * Tests the popup for a new food tier together with the stage that renders its model. Each test
 * buys a tier through the hub, which brings up the popup by itself; the stage's camera draws the
 * model into a texture, and the popup's picture shows that texture. The first test follows the
 * texture from opening to closing and on to a second purchase.
 */
#include "game/core/managers/option_manager.h"
#include "game/screens/showcase/render_texture_camera.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kPopup = "Managers/MainView/NewFood";
constexpr std::string_view kPicture = "Managers/MainView/NewFood/Panel/Body/Picture";

class ShowcaseTest : public MapScreensTest {
protected:
    static const Asset<RenderTexture>& Render() {
        return Get<RenderTextureCamera>("Managers/Showcase/Camera").TargetRenderTexture();
    }
    static const Asset<Texture>& Shown() { return Get<UI::RawImage>(kPicture).GetTexture(); }
};

TEST_F(ShowcaseTest, ANewTierTurnsOnTheStageAndTheStageLetsGoOfItsTextureWhenClosed) {
    Hub().AdjustMoney(1000);
    ASSERT_TRUE(Hub().UpgradeFood(StackType::FOOD_03, 1));
    RunFor(0.6);
    ASSERT_TRUE(IsShown(kPopup));
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/NewFood/Panel/Body/Name").GetText(), "Double scoop");
    // Exactly one of these five models may be on, the one for FOOD_03 at level 1. The string_view
    // makes == compare the text, not two pointers.
    for (const char* model : {"IceCream0", "IceCream1", "IceCream2", "HotCoffee1", "Smoothie1"})
        EXPECT_EQ(IsShown(fmt::format("Managers/Showcase/Turntable/{}", model)),
                  model == std::string_view("IceCream1"));
    ASSERT_TRUE(Render());
    EXPECT_EQ(Shown(), Render());

    // The ice cream stands in the middle of the picture, on a stage that lets the panel show through around it.
    Draw();
    const Image render = Renderer::Current()->Read(*Render());
    const Int2 middle = render.Size() / 2;
    EXPECT_EQ(render.At(2, 2).a, 0);
    EXPECT_GT(render.At(middle.x, middle.y).a, 200);
    const Vec2 onScreen = UI::RectTransform::Of(Object(kPicture)).WorldRect().Center();
    EXPECT_THAT(PixelAt(onScreen), testing::Not(HasColor(Color::Hex(0xFFFDF7), 30)));

    // Held weakly, so that the test itself keeps no texture alive. If the first one is gone by the
    // second purchase, lock() gives null and the check there rests on Render() being set.
    const std::weak_ptr<RenderTexture> first = Render();
    TapOn("Managers/MainView/NewFood/Panel/Body/Great");
    // Checked right after the tap, before the 0.3 s that the popup gets to disappear.
    EXPECT_FALSE(Render());
    EXPECT_FALSE(Shown());
    RunFor(0.3);
    EXPECT_FALSE(IsShown(kPopup));

    Hub().AdjustMoney(900);
    ASSERT_TRUE(Hub().UpgradeFood(StackType::FOOD_01, 2));
    Step();
    EXPECT_TRUE(Render() && Render() != first.lock());
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/NewFood/Panel/Body/Name").GetText(), "Mocha");
    EXPECT_TRUE(IsShown("Managers/Showcase/Turntable/HotCoffee2"));
}

TEST_F(ShowcaseTest, ANameThatTheMenuBreaksOverTwoLinesIsShownOnOne) {
    // Set before the purchase, so that the popup is filled in Japanese from the start.
    OptionManager::Instance()->SetSelectedLanguage(SystemLanguage::Japanese);
    Hub().AdjustMoney(1000);
    ASSERT_TRUE(Hub().UpgradeFood(StackType::FOOD_03, 1));
    RunFor(0.6);
    EXPECT_EQ(Get<UI::Text>("Managers/MainView/NewFood/Panel/Body/Name").GetText(), "ダブルアイス");
}

}  // namespace
}  // namespace Testing
