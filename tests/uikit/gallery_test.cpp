/*
 * Opens the gallery scene with the kit's widgets together, sets them going and looks at labels,
 * the card index and the number of draw calls. The scene file is copied into the test's content
 * first, so that it opens by name. The wallet's gain is read twice, while the coins fly and after
 * they have landed.
 */
#include "platform/base/files.h"
#include "tests/support/drawn_test.h"
#include "tests/uikit/coin_counters.h"
#include "uikit/effects/show_hide_director.h"
#include "uikit/image_text/print_image_text.h"
#include "uikit/image_text/print_image_text_with_fixed_image_components.h"
#include "uikit/widgets/snap_scroll_view.h"

namespace Testing {
namespace {

using namespace Tallowick::UI;

using GalleryTest = DrawnTest;

TEST_F(GalleryTest, EveryWidgetOfTheKitStandsOnOneScreen) {
    WriteContent("scenes/Gallery.json", Files::Read(TARNMOOR_UIKIT_GALLERY).value());
    ASSERT_TRUE(CurrentScene().Open("Gallery"));
    Step();
    const std::string body = "UI/Kit/Body/";
    Get<Popup::ShowHideDirector>("UI/Kit").Show();
    auto& cards = Get<SnapScrollView>(body + "Cards");
    cards.Init();
    cards.ResetItemNormals();
    // Relies on the item positions that ResetItemNormals works out; true moves there without a
    // glide.
    cards.GoItemPos(1, true);
    Get<PrintImageText>(body + "Digits/Score").PrintText(1234567);
    Get<PrintImageText>(body + "Digits/Change").PrintText(-42.5);
    Get<PrintImageTextWithFixedImageComponents>(body + "Effects/Clock").PrintWithFixedImageComponent(905);
    Get<Vault>("UI/Top/Vault").Set(Platform::BigInteger("870"));
    RunFor(1.5);

    Get<Wallet>("UI/Top/Wallet").Set(12450 + 250);
    RunFor(0.9);  // the coins are on their way to the counter
    Draw();
    EXPECT_NE(Get<UI::Text>("UI/Top/Wallet/Money/Amount").GetText(), "12700");
    EXPECT_EQ(Get<UI::Text>("UI/Top/Vault/Gems/Amount").GetText(), "870");
    EXPECT_EQ(cards.ItemIndex, 1);
    RunFor(1.5);
    EXPECT_EQ(Get<UI::Text>("UI/Top/Wallet/Money/Amount").GetText(), "12700");
    // Holds the whole screen to 12 draw calls, so a widget that breaks batching shows up here.
    EXPECT_LE(Stats().DrawCalls, 12);
}

}  // namespace
}  // namespace Testing
