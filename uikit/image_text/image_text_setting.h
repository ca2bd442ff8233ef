#pragma once

#include <string>
#include <vector>

#include "foundation/common.h"
#include "platform/render/sprite.h"
#include "uikit/image_text/image_text_types.h"

namespace Tallowick::UI {

/// How one character of a theme looks.
struct ImageMetaData {
    std::string _characterImagePaths;  ///< The sprite's resource path.
    Asset<Sprite> _sprite;
    Vec2 _pivot{0.5f, 0};
    Vec2 _size{100, 100};

    void Describe(Fields& fields);
};

/// The characters of one theme, by their `CharacterType`.
class ImageTextThemeData {
public:
    void Describe(Fields& fields) { fields("_theme", _theme)("_characterImageMetaDatas", _characterImageMetaDatas); }

    ImageTextTheme Theme() const { return _theme; }
    int GetImagePathCounts() const { return static_cast<int>(_characterImageMetaDatas.size()); }
    // Past the end: nothing, a pivot at the bottom middle, and 100 units square.
    std::string GetProperPath(int index) const;
    Asset<Sprite> GetProperSprite(int index) const;
    Vec2 GetProperPivot(int index) const;
    Vec2 GetProperSize(int index) const;

private:
    const ImageMetaData* At(int index) const;

    ImageTextTheme _theme = ImageTextTheme::None;
    std::vector<ImageMetaData> _characterImageMetaDatas;
};

/// The settings of sprite-drawn numbers, from "Tallowick/ImageText/ImageTextSetting".
class ImageTextSetting {
public:
    /// Loaded on first use; empty, after an error line, when it is missing.
    static Asset<ImageTextSetting> Instance();

    void Describe(Fields& fields);

    /// Whether each printer keeps pools of its own instead of sharing the manager's.
    bool SetInnerObjectPool() const { return _setInnerObjectPool; }
    /// The template of one character.
    const std::string& BaseImageTextTemplatePath() const { return _baseImageTextTemplatePath; }
    /// In theme order, from `Theme01`.
    const std::vector<ImageTextThemeData>& ImageTextThemeDatas() const { return _datas; }
    /// The data of `theme`, or null.
    const ImageTextThemeData* ThemeData(ImageTextTheme theme) const;

private:
    bool _setInnerObjectPool = false;
    std::string _baseImageTextTemplatePath;
    std::vector<ImageTextThemeData> _datas;
};

}  // namespace Tallowick::UI
