/*
 * Checks the on-screen log: one line of text for each key, drawn over the game in development
 * builds. Tests ask the printer for a handler by key, set its text, step a frame and read the
 * lines the debug text was given. The last test draws a real picture and counts coloured pixels.
 * The printer is a shared instance, and it keeps its texts while the overlay itself is missing or
 * switched off.
 */
#include "foundation/debug/screen_log_printer.h"

#include "foundation/debug/frame_helper.h"
#include "foundation/upward_calls.h"
#include "platform/ui/debug_text.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre, testing::Field, testing::IsEmpty;
using Util::ScreenLogPrinter;

/// A development build on a sky-blue screen, and what the overlay drew in the last frame.
class ScreenLogTest : public DrawnTest {
protected:
    ScreenLogTest() {
        // The flag is read at each call, so a test can change the kind of build halfway through by
        // setting isDevelopment.
        UpwardCalls::Current().IsDevelopment = [this] { return isDevelopment; };
        OpenScene(R"([{"name": "Backdrop", "components": {"Canvas": {}, "CanvasScaler": {}},
          "children": [{"name": "Sky", "components": {"Image": {"Color": "#8ECAE6"}}}]}])");
    }

    // The overlay is looked up by its object's name, so a renamed object would make the checks for
    // its absence pass without proving anything.
    static bool HasOverlay() { return static_cast<bool>(CurrentScene().FindByName("QAVDebugScreenPrinter")); }
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const UI::DebugText::Line& line : UI::DebugText::Current().Lines()) texts.push_back(line.Text);
        return texts;
    }
    static std::vector<float> Tops() {
        std::vector<float> tops;
        for (const UI::DebugText::Line& line : UI::DebugText::Current().Lines()) tops.push_back(line.Corner.y);
        return tops;
    }

    bool isDevelopment = true;
};

TEST_F(ScreenLogTest, EachKeyHasOneLineOfItsOwnInTheOrderTheKeysCame) {
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    const Ref<ScreenLogPrinter::IPrinterHandler> orders = printer.GetPrinterHandler("Orders");
    // These two have the same common 32-bit string hash, so lines keyed by a hash would merge them.
    const Ref<ScreenLogPrinter::IPrinterHandler> aa = printer.GetPrinterHandler("Aa");
    const Ref<ScreenLogPrinter::IPrinterHandler> bb = printer.GetPrinterHandler("BB");
    // Asking again for a key gives back the same handler, so callers share one line and need not
    // keep the handler themselves.
    EXPECT_EQ(printer.GetPrinterHandler("Orders"), orders);
    EXPECT_NE(aa, bb);
    orders->SetLog("3 waiting");
    aa->SetLog("first");
    bb->SetLog("second");
    Step();
    EXPECT_THAT(Texts(), ElementsAre("[Orders] 3 waiting", "[Aa] first", "[BB] second"));
    EXPECT_EQ(aa->Key(), "Aa");
    EXPECT_EQ(bb->Log(), "second");
}

TEST_F(ScreenLogTest, LinesStepDownFromTheTopOfTheSafeAreaInColoursThatRepeat) {
    CurrentDevice().ScreenSize = {1000, 2000};
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    for (const char* key : {"A", "B", "C"}) printer.GetPrinterHandler(key);
    Step();
    // The first line sits 15 below the top and each further one 50 lower.
    EXPECT_THAT(Tops(), ElementsAre(15, 65, 115));
    EXPECT_THAT(UI::DebugText::Current().Lines(),
                testing::Each(Field(&UI::DebugText::Line::Corner, Field(&Vec2::x, 15))));

    // The upper 100 of the 2000 units are now obstructed, so the first line moves from 15 to 115.
    CurrentDevice().Unobstructed = Rect{{0, 0}, {1000, 1900}};
    for (const char* key : {"D", "E", "F", "G"}) printer.GetPrinterHandler(key);
    Step();
    EXPECT_EQ(Tops().front(), 115);
    const std::span<const UI::DebugText::Line> lines = UI::DebugText::Current().Lines();
    EXPECT_EQ(lines[0].Tint, Color(1, 0.9215686f, 0.01568628f, 1));
    // Seven keys are needed to see the colours repeat: the sixth line still has a colour of its
    // own, and the seventh is back at the first.
    EXPECT_EQ(lines[5].Tint, Color(0, 0, 1, 1));
    EXPECT_EQ(lines[6].Tint, lines[0].Tint);
    EXPECT_EQ(lines[1].Size, 25);
    EXPECT_EQ(lines[1].Outline, 2);
    EXPECT_EQ(lines[1].OutlineColor, kBlack);
}

TEST_F(ScreenLogTest, TheOverlayIsOnlyInDevelopmentBuildsAndCanBeSwitchedOffAndOn) {
    isDevelopment = false;
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    // The text is kept although nothing shows it, and appears further down once the overlay
    // exists.
    printer.GetPrinterHandler("Cash")->SetLog("150");
    Step();
    EXPECT_FALSE(HasOverlay());
    EXPECT_THAT(Texts(), IsEmpty());

    printer.Init();
    EXPECT_FALSE(HasOverlay());
    isDevelopment = true;
    printer.Init();
    // A second Init must find the printer that is there, or the lines would be drawn twice.
    printer.Init();
    EXPECT_EQ(CurrentScene().FindAll<ScreenLogPrinter::_Printer>().size(), 1U);
    // The overlay has to outlive the change of scene, since Init is not called again.
    OpenScene("[]", "Other");
    Step();
    EXPECT_THAT(Texts(), ElementsAre("[Cash] 150"));

    printer.SetUseDebugLogScreen(false);
    // While the log is switched off, even an explicit request must not create the overlay.
    printer.CreatePrinter();
    Step();
    EXPECT_FALSE(HasOverlay());
    EXPECT_THAT(Texts(), IsEmpty());
    printer.SetUseDebugLogScreen(true);
    Step();
    EXPECT_TRUE(HasOverlay());
    EXPECT_THAT(Texts(), ElementsAre("[Cash] 150"));
}

TEST_F(ScreenLogTest, TheLinesReadOverTheGameInTheTopLeftCorner) {
    ScreenLogPrinter& printer = ScreenLogPrinter::Instance();
    printer.GetPrinterHandler("Scene")->SetLog("Map_01");
    printer.GetPrinterHandler("Orders")->SetLog("3 waiting, 1 served");
    printer.GetPrinterHandler("Staff")->SetLog("cashier idle, server walking");
    // The frame-rate meter writes its line through the same printer, so the picture shows it below
    // the three above.
    Util::FrameHelper::Init(true, 30);
    RunFor(1);
    Draw("ScreenLogWithFrameRate");
    // The first line is yellow over a black rim, and nothing is drawn beyond the text.
    const auto inkOf = [&](Color color, int tolerance) {
        // Scans a strip 300 wide and 60 high at the top left. Rows count up from the bottom, so
        // 959 - y begins at the top row of a screen 960 high. The tolerance also admits pixels
        // close to the colour.
        int count = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 300; ++x)
                count += testing::Value(PixelAt(Vec2(x, 959 - y)), HasColor(color, tolerance));
        }
        return count;
    };
    EXPECT_GT(inkOf(Color(1, 0.9215686f, 0.01568628f, 1), 40), 50);
    EXPECT_GT(inkOf(kBlack, 40), 50);
    // A point far from the text must still have the backdrop's own colour.
    EXPECT_THAT(PixelAt(Vec2(520, 20)), HasColor(Color::Hex(0x8ECAE6)));
}

}  // namespace
}  // namespace Testing
