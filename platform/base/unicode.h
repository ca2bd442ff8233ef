#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. What is not valid in an encoding reads as the replacement character.
namespace Platform::Unicode {

inline constexpr char32_t kReplacement = 0xFFFD;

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

}  // namespace Platform::Unicode
