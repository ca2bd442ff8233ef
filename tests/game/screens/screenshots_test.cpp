// The pictures that scripts/screenshots takes: every screen at the reference size, and the main view at the tallest
// and the widest shapes that the interface must fit. They are saved only when TARNMOOR_SCREENSHOTS names a folder.

#include "tests/game/map_screens_test.h"

namespace Testing {
namespace {

class ScreenshotsTest : public MapScreensTest {
protected:
    /// A café well on its way, with every main-view button that pass levels bring in.
    void OpenBusyCafe(Int2 screenSize = {540, 960}) {
        Options.Device.ScreenSize = screenSize;
        UnlockFirst(40);
        RunFor(40);  // Customers come in and sit down.
    }
};

TEST_F(ScreenshotsTest, MainView) {
    const std::pair<const char*, Int2> shapes[] = {
        {"main_view_9x16", {540, 960}}, {"main_view_9x21", {540, 1260}}, {"main_view_3x4", {720, 960}}};
    for (const auto& [name, size] : shapes) {
        OpenBusyCafe(size);
        for (const char* button : {"Managers/MainView/NextTarget", "Managers/MainView/Money"})
            EXPECT_NO_THROW(TapOn(button)) << name;  // In view, and not behind anything that takes the tap.
        Draw(name);
    }
}

}  // namespace
}  // namespace Testing
