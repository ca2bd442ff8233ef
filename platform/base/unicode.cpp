/*
 * Converts between UTF-8, UTF-16 and single characters, and answers questions about letters with
 * utf8proc. `TakeCharacter` reads the UTF-8 and `Encode` writes it; the UTF-16 and case functions
 * go through arrays of whole characters between the two. Bad input does not fail: it turns into
 * `kReplacement` on the way.
 */
#include "platform/base/unicode.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <utf8proc.h>

namespace Platform {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kFirstPairedCharacter = 0x10000;

// Each character maps to exactly one, so the number of characters never changes.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = Unicode::Decode(text);
    for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
    return Unicode::Encode(characters);
}

}  // namespace

char32_t Unicode::TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    // A bad sequence gives up just one byte, so reading resumes at the next one and the loop in
    // `Decode` always ends.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : kReplacement;
}

std::u32string Unicode::Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(TakeCharacter(text));
    return characters;
}

std::string Unicode::Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const auto code = static_cast<utf8proc_int32_t>(character);
        utf8proc_uint8_t bytes[4];
        // Surrogates and codes above 0x10FFFF are not valid characters. A lone surrogate that
        // `FromUtf16` passes on is replaced here.
        text.append(bytes, bytes + utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : kReplacement, bytes));
    }
    return text;
}

std::u16string Unicode::ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (character < kFirstPairedCharacter) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits give 0xD83D and its low ten bits
            // 0xDE00. The low half needs no subtraction, since 0x10000 leaves those bits alone.
            units.push_back(static_cast<char16_t>(kFirstHighSurrogate + ((character - kFirstPairedCharacter) >> 10)));
            units.push_back(static_cast<char16_t>(kFirstLowSurrogate + (character & 0x3FF)));
        }
    }
    return units;
}

std::string Unicode::FromUtf16(std::u16string_view units) {
    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool isPair = (unit & 0xFC00) == kFirstHighSurrogate && i + 1 < units.size() &&
                            (units[i + 1] & 0xFC00) == kFirstLowSurrogate;
        // The increment steps over the low half, so that the loop does not read it again as a unit
        // of its own.
        characters.push_back(isPair ? kFirstPairedCharacter + ((unit & 0x3FF) << 10) + (units[++i] & 0x3FF) : unit);
    }
    return Encode(characters);
}

std::string Unicode::ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    return bytes;
}

std::string Unicode::FromUtf16Bytes(std::string_view bytes) {
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // Without the unsigned casts, a byte from 0x80 up could be sign-extended and overwrite the
        // other half.
        units.push_back(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
    }
    // An odd byte at the end is half a unit.
    if (!bytes.empty()) units.push_back(kReplacement);
    return FromUtf16(units);
}

std::string Unicode::ToUpper(std::string_view text) {
    // The sharp s has a capital, but it is not what a reader expects to see.
    return MapCharacters(text, [](utf8proc_int32_t code) { return code == U'ß' ? code : utf8proc_toupper(code); });
}

std::string Unicode::ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

// Compares in rounds, each finer than the last, and the first difference decides. "cote" and
// "Côte" agree without marks and case, then differ by the accent; "a" and "A" differ only in the
// last round.
int Unicode::Collate(std::string_view a, std::string_view b) {
    const auto key = [](std::string_view text, int options) {
        utf8proc_uint8_t* mapped = nullptr;
        const utf8proc_ssize_t length =
            utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &mapped,
                         static_cast<utf8proc_option_t>(options));
        // utf8proc allocates the result with malloc, so it is released with free.
        const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
        // Text that cannot be mapped, such as invalid UTF-8, is compared by its plain characters.
        if (length < 0) return Decode(text);
        return Decode({reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(length)});
    };
    for (const int options :
         {UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_STRIPMARK, UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD}) {
        const std::u32string left = key(a, options), right = key(b, options);
        if (left != right) return left < right ? -1 : 1;
    }
    // Reached when the texts differ at most in case or in how their accents are encoded.
    const std::u32string left = Decode(a), right = Decode(b);
    const auto differ = std::ranges::mismatch(left, right);
    // A text that is the beginning of the other comes first. These two tests also keep the reads
    // below from going past an end.
    if (differ.in1 == left.end()) return differ.in2 == right.end() ? 0 : -1;
    if (differ.in2 == right.end()) return 1;
    const bool isSmall = utf8proc_islower(static_cast<utf8proc_int32_t>(*differ.in1)) != 0;
    if (isSmall != (utf8proc_islower(static_cast<utf8proc_int32_t>(*differ.in2)) != 0)) return isSmall ? -1 : 1;
    // Code order settles the rest, so only texts with the same characters compare as 0.
    return *differ.in1 < *differ.in2 ? -1 : 1;
}

Unicode::Direction Unicode::DirectionOf(char32_t character) {
    switch (utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->bidi_class) {
        case UTF8PROC_BIDI_CLASS_L: return Direction::LeftToRight;
        case UTF8PROC_BIDI_CLASS_R:
        case UTF8PROC_BIDI_CLASS_AL: return Direction::RightToLeft;
        case UTF8PROC_BIDI_CLASS_EN:
        case UTF8PROC_BIDI_CLASS_AN: return Direction::Number;
        // Spaces, most punctuation and combining marks land here.
        default: return Direction::Neutral;
    }
}

bool Unicode::FormOneLetter(char32_t before, char32_t after) {
    // Judged from these two characters alone, without regard to what stood before them.
    return !utf8proc_grapheme_break(static_cast<utf8proc_int32_t>(before), static_cast<utf8proc_int32_t>(after));
}

}  // namespace Platform
