/*
 * Prints numbers as rows of sprites and reads them back as text from the names of the sprites
 * shown. Characters come from pools kept by theme and character, which the printers share or build
 * for themselves, depending on the settings asset. Refused numbers and missing setup leave
 * messages in Errors. Take empties that list, so a count covers what was logged since the last
 * Take.
 */
#include "platform/ui/image.h"
#include "tests/platform/ui/interface_test.h"
#include "uikit/image_text/image_text_manager.h"
#include "uikit/image_text/print_image_text.h"
#include "uikit/image_text/print_image_text_with_fixed_image_components.h"

namespace Testing {
namespace {

using namespace Tallowick::UI;
using testing::ElementsAre, testing::SizeIs;

class ImageTextTest : public InterfaceTest {
protected:
    // The fields go straight into the component's JSON and replace the default ones, so a test
    // that passes its own must name the theme again. The step after opening gives the printer a
    // frame to set itself up before the first print.
    void Open(std::string_view fields = R"("_theme": "Theme01", "_needComma": true)") {
        OpenScene(OnCanvas(fmt::format(R"({{"name": "Score", "components": {{"PrintImageText": {{{}}}}}}})", fields)));
        Step();
    }
    static PrintImageText& Printer(std::string_view path = "UI/Score") { return Get<PrintImageText>(path); }
    // The sprite sits on a child named Image, not on the character itself.
    static const Asset<Sprite>& SpriteOf(const Ref<ImageTextModuleOnCanvas>& character) {
        return character->Object().Find("Image")->GetComponent<UI::Image>()->GetSprite();
    }
    /// What the printer shows, as text.
    static std::string Shown(std::string_view path = "UI/Score") {
        std::string text;
        for (const Ref<ImageTextModuleOnCanvas>& character : Printer(path).Characters()) {
            const std::string& name = SpriteOf(character)->Name();
            // Digit sprites are named after their digit, so a name not listed here goes in
            // unchanged. A wrong sprite therefore shows up as odd text in the failure.
            text += name == "comma"    ? ","
                    : name == "period" ? "."
                    : name == "plus"   ? "+"
                    : name == "minus"  ? "-"
                                       : name;
        }
        return text;
    }
};

TEST_F(ImageTextTest, IntegersGetCommasAndSignsAndTheMostNegativeOnePrintsWhole) {
    Open(R"("_theme": "Theme01", "_needComma": true, "_needSign": true)");
    // Zero takes a plus here. The smallest int has a magnitude of 2147483648, one more than an int
    // can hold, so simply negating it would overflow.
    const std::pair<int, const char*> cases[] = {
        {999, "+999"}, {1000, "+1,000"}, {1234567, "+1,234,567"},
        {-5, "-5"},    {0, "+0"},        {std::numeric_limits<int>::min(), "-2,147,483,648"}};
    for (const auto& [value, text] : cases) {
        Printer().PrintText(value);
        EXPECT_EQ(Shown(), text) << value;
    }
}

TEST_F(ImageTextTest, DecimalsShowTwoPlacesAndOneTooLargePrintsNothing) {
    Open();
    // 0.125 is exactly halfway in binary and goes to the even 0.12. The last value is the largest
    // int and still prints.
    const std::pair<double, const char*> cases[] = {{1234.5, "1,234.50"}, {1.05f, "1.05"},
                                                    {0.5, "0.50"},        {12, "12.00"},
                                                    {0.125, "0.12"},      {2147483647.0, "2,147,483,647.00"}};
    for (const auto& [value, text] : cases) {
        Printer().PrintText(value);
        EXPECT_EQ(Shown(), text) << value;
    }
    // The decimal form refuses -2147483648.0, though the integer form prints that number. A
    // refusal leaves nothing of the value printed before and logs one error, which makes three in
    // total.
    for (const double value : {3e9, -2147483648.0, std::nan("")}) {
        Printer().PrintText(value);
        EXPECT_EQ(Shown(), "") << value;
    }
    EXPECT_THAT(Errors.Take(), SizeIs(3));
}

TEST_F(ImageTextTest, ManyEqualDigitsGrowTheirPoolAndAnotherThemeSwitchesPoolsAndSizes) {
    Open(R"("_theme": "Theme01", "_needComma": true, "_usingImageTextSettingFontSize": true)");
    // Seven ones are on show at once, so the pool for that digit needs seven objects.
    Printer().PrintText(1111111);
    Step();
    EXPECT_EQ(Shown(), "1,111,111");
    // Character 1 is the first comma, so 30 by 80 is the size of the comma and not of a digit.
    EXPECT_EQ(Printer().Characters()[1]->GetRect().Size(), Vec2(30, 80));
    // Hiding hands the characters back, and the seven ones can then be counted under their pool.
    Printer().HideText();
    EXPECT_THAT(Object("ImageTextPools/Theme01/1").Children(), SizeIs(7));

    Printer().SetTheme(ImageTextTheme::Theme02);
    Printer().PrintText(42);
    const Asset<Sprite> four = ImageTextManager::Instance().GetTargetSprite(ImageTextTheme::Theme02, CharacterType::_4);
    EXPECT_EQ(SpriteOf(Printer().Characters()[0]), four);
    // Two children for 42 mean that no character of the earlier number is left under the printer.
    EXPECT_THAT(Object("UI/Score/Parent").Children(), SizeIs(2));
}

TEST_F(ImageTextTest, WithInnerPoolsEachPrinterBuildsItsOwn) {
    std::string settings = LoadAsset<TextAsset>("Tallowick/ImageText/ImageTextSetting")->Text;
    const std::string_view shared = R"("_setInnerObjectPool": false)";
    // The text must match the asset to the letter: if find fails, replace throws
    // std::out_of_range, and the test cannot go on with shared pools unnoticed.
    settings.replace(settings.find(shared), shared.size(), R"("_setInnerObjectPool": true)");
    // Goes in before the scene opens, so that the printers start with the changed settings.
    WriteContent("Tallowick/ImageText/ImageTextSetting.json", settings);
    OpenScene(OnCanvas(R"({"name": "A", "components": {"PrintImageText": {"_theme": "Theme01"}}},
                          {"name": "B", "components": {"PrintImageText": {"_theme": "Theme02"}}})"));
    Step();
    Printer("UI/A").PrintText(7);
    Printer("UI/B").PrintText(8);
    EXPECT_EQ(Shown("UI/A") + Shown("UI/B"), "78");
    EXPECT_TRUE(Object("UI/A").Find("ParentOfPools/Theme01/7"));
    EXPECT_TRUE(Object("UI/B").Find("ParentOfPools/Theme02/8"));
    EXPECT_FALSE(CurrentScene().Find("ImageTextPools"));
}

TEST_F(ImageTextTest, APrinterWithoutCanvasOrThemeRefusesToPrint) {
    // No canvas stands above this printer. That gives one message for the missing canvas and one
    // for printing without a finished setup.
    OpenScene(R"([{"name": "Loose", "components": {"PrintImageText": {"_theme": "Theme01"}}}])");
    Step();
    Get<PrintImageText>("Loose").PrintText(1);
    EXPECT_THAT(Errors.Take(), ElementsAre("There is No Parent Canvas, please do canvas setting.", "no init complete"));
    Open(R"("_theme": "None")");
    Printer().PrintText(1);
    EXPECT_THAT(Errors.Take(), ElementsAre("Please, Set 'Image Text Theme'"));
}

TEST_F(ImageTextTest, FixedImagesShowTheLeadingDigitsThatFit) {
    OpenScene(OnCanvas(R"({"name": "Clock", "components": {"PrintImageTextWithFixedImageComponents": {
        "_printImages": ["A", "B", "C"]}}, "children": [{"name": "A", "components": {"Image": {}}},
        {"name": "B", "components": {"Image": {}}}, {"name": "C", "components": {"Image": {}}}]})"));
    const auto& clock = Get<PrintImageTextWithFixedImageComponents>("UI/Clock");
    clock.PrintWithFixedImageComponent(4521);
    // The three images take 4, 5 and 2 from 4521, and the final 1 is dropped.
    EXPECT_EQ(Get<UI::Image>("UI/Clock/C").GetSprite()->Name(), "2");
    clock.PrintWithFixedImageComponent(7);
    EXPECT_TRUE(Object("UI/Clock/A").IsActive());
    EXPECT_FALSE(Object("UI/Clock/B").IsActive());
    // For a negative number not even the first image stays on.
    clock.PrintWithFixedImageComponent(-7);
    EXPECT_FALSE(Object("UI/Clock/A").IsActive());
}

}  // namespace
}  // namespace Testing
