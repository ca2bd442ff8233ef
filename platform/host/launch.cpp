/*
 * Turns command-line choices into engine options and opens the first scene, throwing an error that
 * names the culprit when either cannot be done.
 */
#include "platform/host/launch.h"

#include "platform/host/desktop.h"
#include "platform/render/image.h"
#include "platform/scene/scene.h"
#include "platform/scene/shorthands.h"

namespace Platform {
namespace {

/// 0 when `text` is not one whole number.
int WholeNumber(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no digit, so "54a" ends early and gives 0. A
    // number too large for an int leaves `number` at 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

EngineOptions LaunchOptions::ForEngine() const {
    EngineOptions options{.DataFolder = DataFolder.empty() ? Desktop::UserDataFolder() : DataFolder};
    if (ScreenSize) options.Device.ScreenSize = *ScreenSize;
    for (const Path& overlay : Overlays) {
        std::error_code missing;
        // With an error code, a path that cannot be examined counts as no folder instead of
        // raising the library's own exception.
        if (!std::filesystem::is_directory(overlay, missing))
            throw Error("The overlay {} is not a folder", overlay.string());
        options.ContentFolders.push_back(std::filesystem::absolute(overlay));
    }
    return options;
}

Int2 ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    // "540x960" splits at 3 into 540 and 960. Without an x the height is 0, which the range check
    // below refuses.
    const Int2 size(WholeNumber(text.substr(0, cross)), cross == text.npos ? 0 : WholeNumber(text.substr(cross + 1)));
    if (!Extent<Int2>{Int2(1), Int2(Image::kLargestSide)}.Contains(size))
        throw Error("\"{}\" is not a screen size such as 540x960", text);
    return size;
}

void OpenFirstScene() {
    const std::vector<std::string> scenes = Scene::List();
    if (scenes.empty()) throw Error("The scene list is empty");
    if (!CurrentScene().Open(scenes.front())) throw Error("The first scene, {}, cannot be opened", scenes.front());
}

}  // namespace Platform
