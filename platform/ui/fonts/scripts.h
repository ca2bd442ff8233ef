#pragma once

/// What the typesetter has to know about the writing systems.
namespace Platform::UI {

/// Of UTF-8.
constexpr bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

constexpr bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

constexpr bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

/// Chinese and Japanese, with their punctuation. Korean has spaces, and wraps at them.
constexpr bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

/// The alphabets whose letters are moved towards each other in pairs.
constexpr bool IsKerned(char32_t c) {
    return c > ' ' && c < 0x0530;
}

/// Whether a line may end between two clusters that begin with these characters.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Platform::UI
