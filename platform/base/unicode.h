#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. What is not valid in an encoding reads as the replacement character.
namespace Platform::Unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of `text`, which is not empty.
char32_t TakeCharacter(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
/// The same as bytes, the low one of each unit first.
std::string ToUtf16Bytes(std::string_view text);
std::string FromUtf16Bytes(std::string_view bytes);

/// Character by character, and the same in every language.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Orders two texts as a reader would, below 0 when `a` comes first: by their letters, whatever their case and
/// accents, then by accents, then small letters before capitals.
int Collate(std::string_view a, std::string_view b);

/// The direction of reading that a character brings with it.
enum class Direction { Neutral, LeftToRight, RightToLeft, Number };
Direction DirectionOf(char32_t character);
/// Whether a reader takes the two for one letter, as with a letter and its accent.
bool FormOneLetter(char32_t before, char32_t after);

}  // namespace Platform::Unicode
