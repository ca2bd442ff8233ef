/*
 * Plays the first story through by taps on Next and checks the clip, the caption and the callback
 * at each of its three cuts. The player and the caption stay the same objects throughout, and only
 * their contents change from cut to cut.
 */
#include "game/core/managers/ui_manager.h"
#include "game/screens/main/ui_view_main.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/video/video_player.h"
#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

constexpr std::string_view kPopup = "Managers/MainView/Narrative";
constexpr std::string_view kNext = "Managers/MainView/Narrative/Panel/Body/Next";

using StoryTest = MapScreensTest;

TEST_F(StoryTest, TheCutsPlayInTurnTheLastCallsBackAndTheNextTapCloses) {
    int calls = 0;
    UIManager::Instance()->uiMainView->OpenPopupNarrative(1, [&] { ++calls; });
    RunFor(0.5);
    const VideoPlayer& player = Get<VideoPlayer>("Managers/MainView/Narrative/Panel/Body/Screen");
    const UI::Text& caption = Get<UI::Text>("Managers/MainView/Narrative/Panel/Body/Caption");
    constexpr std::string_view kCaptions[] = {"On a quiet street corner", "You found the keys", "Now the whole street"};
    for (int cut = 1; cut <= 3; ++cut) {
        SCOPED_TRACE(fmt::format("cut {}", cut));
        // Cut 2 gives the key story_01_02, so its clip is Videos/story_01_02.
        const std::string key = fmt::format("story_01_{:02}", cut);
        EXPECT_EQ(player.Clip(), LoadAsset<VideoClip>("Videos/" + key));
        EXPECT_TRUE(player.IsPlaying());
        EXPECT_TRUE(caption.GetText().starts_with(kCaptions[cut - 1])) << caption.GetText();
        // The callback comes when the third cut begins, not when the popup closes, so the count
        // runs 0, 0, 1 and is still 1 after the last tap.
        EXPECT_EQ(calls, cut == 3 ? 1 : 0);
        if (cut == 2) {
            RunFor(1);
            Draw();
            // A dark counter and a pale cup, not the blank of an empty texture.
            const Rect screen =
                UI::RectTransform::Of(Object("Managers/MainView/Narrative/Panel/Body/Screen")).WorldRect();
            EXPECT_THAT(PixelAt(screen.Min + screen.Size() * Vec2(0.5f, 0.15f)), testing::Not(HasColor(kBlack, 40)));
        }
        // The third cut gets no tap here, because that tap closes the popup; it comes after the
        // loop.
        if (cut < 3) TapOn(kNext);
        RunFor(0.2);
    }
    TapOn(kNext);
    RunFor(0.5);
    EXPECT_FALSE(IsShown(kPopup));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Testing
