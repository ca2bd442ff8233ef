/*
 * Loads the settings once per engine and answers lookups by theme and character. An index out of
 * range gives a fallback value or null, so callers need no range check of their own.
 */
#include "uikit/image_text/image_text_setting.h"

namespace Tallowick::UI {
namespace {

struct Cache {
    Asset<ImageTextSetting> setting;
};

}  // namespace

void ImageMetaData::Describe(Fields& fields) {
    fields("_characterImagePaths", _characterImagePaths)("_pivot", _pivot)("_size", _size);
}

// The pointer leads into the theme's own list, so it holds only while that list is unchanged.
const ImageMetaData* ImageTextThemeData::At(int index) const {
    return index >= 0 && index < GetImagePathCounts() ? &_characterImageMetaDatas[index] : nullptr;
}

std::string ImageTextThemeData::GetProperPath(int index) const {
    return At(index) ? At(index)->_characterImagePaths : std::string();
}

Asset<Sprite> ImageTextThemeData::GetProperSprite(int index) const {
    return At(index) ? At(index)->_sprite : nullptr;
}

Vec2 ImageTextThemeData::GetProperPivot(int index) const {
    return At(index) ? At(index)->_pivot : Vec2(0.5f, 0);
}

Vec2 ImageTextThemeData::GetProperSize(int index) const {
    return At(index) ? At(index)->_size : Vec2(100);
}

Asset<ImageTextSetting> ImageTextSetting::Instance() {
    Asset<ImageTextSetting>& setting = Engine::Local<Cache>().setting;
    // A failed load leaves the cache empty, so the next call tries again.
    if (!setting) setting = LoadAsset<ImageTextSetting>("Tallowick/ImageText/ImageTextSetting");
    return setting;
}

void ImageTextSetting::Describe(Fields& fields) {
    fields("_setInnerObjectPool", _setInnerObjectPool)("_baseImageTextTemplatePath", _baseImageTextTemplatePath);
    fields("_datas", _datas);
}

const ImageTextThemeData* ImageTextSetting::ThemeData(ImageTextTheme theme) const {
    // Theme01 is 1 and sits at place 0, while None gives -1 and so null. The place alone decides;
    // the entry's own theme is not compared.
    const int index = static_cast<int>(theme) - 1;
    return index >= 0 && index < std::ssize(_datas) ? &_datas[index] : nullptr;
}

}  // namespace Tallowick::UI
