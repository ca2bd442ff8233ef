/*
 * Shows toasts, runs the clock and reads the live view for its position, alpha, text and font, and
 * at the end its drawn pixels. A toast starts at height 0, unseen, rises to 50, stays there, then
 * rises to 120 as it fades. A new message takes over the same view, and the callback belongs to a
 * message that reaches its end. The helpers look the item up by path each time, so apart from
 * HasView they need a toast to have been shown first.
 */
#include "foundation/toasts/simple_toast_message.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "tests/support/drawn_test.h"

namespace Testing {
namespace {

using namespace Tallowick;
using testing::ElementsAre, testing::HasSubstr;

/// A grassy screen behind the toast, and what the toast shows.
class ToastTest : public DrawnTest {
protected:
    ToastTest() {
        // The grass colour is what the pixel checks expect wherever the toast does not reach.
        OpenScene(R"([{"name": "Backdrop", "components": {"Canvas": {}, "CanvasScaler": {}},
          "children": [{"name": "Grass", "components": {"Image": {"Color": "#8CCB6B"}}}]}])");
    }

    static bool HasView() { return static_cast<bool>(CurrentScene().FindByName("SimpleToastMessageView")); }
    static SceneObject& Item() { return Object("SimpleToastMessageView/Align/Item"); }
    static Vec2 Position() { return UI::RectTransform::Of(Item()).AnchoredPosition(); }
    static float Alpha() { return Item().GetComponent<UI::CanvasGroup>()->Alpha; }
    static UI::Text& Label() { return *Object("SimpleToastMessageView/Align/Item/Message").GetComponent<UI::Text>(); }
    static std::string Message() { return Label().GetText(); }

    int done = 0;
    std::function<void()> countDone = [this] { ++done; };
};

TEST_F(ToastTest, AToastRisesInStaysTwoSecondsAndRisesAway) {
    // An empty message builds no view and drops its callback too: `done` is 1 at the end, from the
    // second call alone.
    SimpleToastMessage::Show("", countDone);
    EXPECT_FALSE(HasView());

    SimpleToastMessage::Show("Order up!", countDone);
    EXPECT_EQ(Message(), "Order up!");
    EXPECT_EQ(Position(), Vec2(0, 0));
    EXPECT_EQ(Alpha(), 0);
    RunFor(0.25);
    EXPECT_EQ(Position(), Vec2(0, 50));
    EXPECT_EQ(Alpha(), 1);
    // Now 2.25 s in, the last moment of the stay.
    RunFor(2);
    EXPECT_EQ(Position(), Vec2(0, 50));
    RunFor(0.1);
    EXPECT_GT(Position().y, 50);
    EXPECT_LT(Alpha(), 1);
    // In all 0.25 + 2 + 0.1 + 0.2 = 2.55 s, just past the quarter second that the way out takes.
    RunFor(0.2);
    EXPECT_EQ(Position(), Vec2(0, 120));
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(ToastTest, ANewMessageStartsOverAndTheOneItCutShortNeverCallsBack) {
    SimpleToastMessage::Show("Saved", countDone);
    RunFor(1);
    // Passes no callback, so a count above 0 could only come from "Saved". The five seconds that
    // follow would be long enough for it to show.
    SimpleToastMessage::Show("Table ready", {});
    EXPECT_EQ(Message(), "Table ready");
    EXPECT_EQ(Position(), Vec2(0, 0));
    EXPECT_EQ(Alpha(), 0);
    RunFor(5);
    EXPECT_EQ(done, 0);

    // The toast runs on scaled time: at scale 0 it appears but neither moves nor ends.
    Time::SetScale(0);
    SimpleToastMessage::Show("Paused", countDone);
    RunFor(1);
    EXPECT_EQ(Position(), Vec2(0, 0));
    EXPECT_EQ(done, 0);
}

TEST_F(ToastTest, TheViewOutlivesAChangeOfScene) {
    SimpleToastMessage::Show("Hello", {});
    const Ref<SceneObject> view = CurrentScene().FindByName("SimpleToastMessageView");
    OpenScene("[]", "Other");
    SimpleToastMessage::Show("Again", countDone);
    EXPECT_EQ(CurrentScene().FindByName("SimpleToastMessageView"), view);
    RunFor(3);
    EXPECT_EQ(done, 1);
}

TEST_F(ToastTest, DamagedSettingsShowNothingAndAreAskedForAgain) {
    // An unclosed brace, so the file cannot be parsed. The parse error is logged once, but each
    // Show reports the failed load, since a failure does not count as being set up.
    WriteContent("Tallowick/SimpleToastMessageSettings.json", "{");
    SimpleToastMessage::Show("Lost", countDone);
    SimpleToastMessage::Show("Lost again", countDone);
    EXPECT_FALSE(HasView());
    EXPECT_THAT(Errors.Take(),
                ElementsAre(HasSubstr("parse error"), "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.",
                            "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다."));
    EXPECT_EQ(done, 0);
}

TEST_F(ToastTest, TheMessageTakesTheFontOfItsSettingsUntilAnotherIsSet) {
    const std::string mono = "/usr/share/fonts/truetype/noto/NotoSansMono-Regular.ttf";
    // Must be in place before the first Show, which reads the settings. Doubled braces are fmt's
    // way to write a single one.
    WriteContent("Tallowick/SimpleToastMessageSettings.json",
                 fmt::format(R"({{"_fontAsset": {{"File": "{}"}}, "_fontMaterial": {{"Face": "#FFCC00"}}}})", mono));
    SimpleToastMessage::Show("Little tile", {});
    ASSERT_TRUE(Label().GetFont() && Label().GetMaterial());
    EXPECT_EQ(Label().GetFont()->File, mono);
    EXPECT_EQ(Label().GetMaterial()->Face, Color::Hex(0xFFCC00));
    // Narrow letters such as "i", "l" and "t" take a full cell in a fixed-width face, so this
    // width must shrink once the font is cleared.
    const float width = UI::RectTransform::Of(Item()).Size().x;

    // Acts on the toast already showing, with no new Show and no frame in between.
    SimpleToastMessage::SetFont({}, {});
    EXPECT_FALSE(Label().GetFont() || Label().GetMaterial());
    EXPECT_LT(UI::RectTransform::Of(Item()).Size().x, width) << "the toast on screen hugs its message in the new face";
}

TEST_F(ToastTest, AToastSitsLowInTheMiddleInTheCafesColours) {
    SimpleToastMessage::Show("Your latte is ready!", {});
    // Half a second falls within the stay, so the toast is drawn at rest and opaque.
    RunFor(0.5);
    Draw();
    // In place, its middle is 640 units up the 1920 of the screen, and it keeps clear of the edges.
    EXPECT_THAT(PixelAt(Vec2(410, 325)), HasColor(Color::Hex(0x4A2C22), 12));
    EXPECT_THAT(PixelAt(Vec2(60, 325)), HasColor(Color::Hex(0x8CCB6B)));

    SimpleToastMessage::Show("Свободных столиков нет, загляните чуть позже!", {});
    RunFor(0.5);
    Draw("AToastOfALongMessage");
    // Columns 6 and 533 lie near the two sides: even a long message must leave grass at both.
    EXPECT_THAT(PixelAt(Vec2(6, 325)), HasColor(Color::Hex(0x8CCB6B)));
    EXPECT_THAT(PixelAt(Vec2(533, 325)), HasColor(Color::Hex(0x8CCB6B)));
}

}  // namespace
}  // namespace Testing
