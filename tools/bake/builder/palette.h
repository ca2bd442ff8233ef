/*
 * Holds the compile-time colours that shapes are painted with, and two helpers that derive a
 * lighter or darker shade from any of them.
 */
#pragma once

#include "platform/base/maths.h"

namespace Bake {

using namespace Platform;

// The game's own colours.
inline constexpr Color kCream = Color::Hex(0xFFF3DC);
inline constexpr Color kLatte = Color::Hex(0xE3BC8C);
inline constexpr Color kWood = Color::Hex(0xB9794A);
inline constexpr Color kEspresso = Color::Hex(0x4A2C22);
inline constexpr Color kMint = Color::Hex(0x7FD6B8);
inline constexpr Color kTeal = Color::Hex(0x2A9D8F);
inline constexpr Color kCoral = Color::Hex(0xF2765E);
inline constexpr Color kButter = Color::Hex(0xFFD166);
inline constexpr Color kSky = Color::Hex(0x8ECAE6);
inline constexpr Color kGrass = Color::Hex(0x8CCB6B);
inline constexpr Color kRoad = Color::Hex(0x5C6470);

// Materials and accents that go with them.
inline constexpr Color kCocoa = Color::Hex(0x7A4A32);
inline constexpr Color kCrust = Color::Hex(0xE5A04F);
inline constexpr Color kOrange = Color::Hex(0xFF9F43);
inline constexpr Color kCherry = Color::Hex(0xE0434B);
inline constexpr Color kPink = Color::Hex(0xFFA3BC);
inline constexpr Color kPlum = Color::Hex(0x9B72CF);
inline constexpr Color kDenim = Color::Hex(0x4F86C6);
inline constexpr Color kNavy = Color::Hex(0x34496B);
inline constexpr Color kLeaf = Color::Hex(0x4FA85C);
inline constexpr Color kIce = Color::Hex(0xD9F1FA);
inline constexpr Color kSteel = Color::Hex(0xC3CDD6);
inline constexpr Color kStone = Color::Hex(0xDDD5C8);
inline constexpr Color kCharcoal = Color::Hex(0x3A3D47);

// An amount of 0 gives the colour itself and 1 gives white: at 0.3, a channel of 0.5 becomes 0.65.
constexpr Color Lighter(const Color& color, float amount = 0.3f) {
    return Lerp(color, kWhite, amount);
}

/// Leans towards brown, because a shade mixed with black looks dirty.
constexpr Color Darker(const Color& color, float amount = 0.2f) {
    // The product scales each channel by that of kCocoa, which is strongest in red and weakest in
    // blue, so blue fades fastest and the shade turns warmer. At the default amount, white moves a
    // fifth of the way to kCocoa.
    return Lerp(color, color * kCocoa, amount);
}

}  // namespace Bake
