#pragma once

#include <array>

namespace Tallowick::UI {

/// A character of a sprite-drawn number. Its value is also its place in a theme's lists.
enum class CharacterType {
    _0 = 0,
    _1,
    _2,
    _3,
    _4,
    _5,
    _6,
    _7,
    _8,
    _9,
    Comma = 10,
    Period = 11,
    Plus = 12,
    Minus = 13,
    None = 1000,
};
constexpr auto EnumValues(CharacterType) {
    using enum CharacterType;
    return std::array{_0, _1, _2, _3, _4, _5, _6, _7, _8, _9, Comma, Period, Plus, Minus, None};
}

/// A look of the characters; the settings list the themes from `Theme01` on.
enum class ImageTextTheme { None = 0, Theme01 = 1, Theme02 = 2, Theme03 = 3 };

enum class PrefixType { None = 0, Plus = 1, Minus = 2 };
enum class PunctuationMark { None = 0, Comma = 1, Period = 2 };

}  // namespace Tallowick::UI
