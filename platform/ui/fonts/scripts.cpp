/*
 * Decides where a line may end from the two characters around the gap, testing spaces first, then
 * the hyphen, then the scripts without spaces.
 */
#include "platform/ui/fonts/scripts.h"

#include <string_view>

namespace Platform::UI {
namespace {

constexpr std::u32string_view kNeverFirst =
    U" !%),.:;?]}…、。々〉》」』】〕〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？～ฯะาำๅๆ";
constexpr std::u32string_view kNeverLast = U"([{〈《「『【〔（เแโใไ";
constexpr std::u32string_view kAlwaysLast = U" \u200B";

bool IsOneOf(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

bool HasNoSpaces(char32_t character) {
    return IsIdeographic(character) || IsThai(character);
}

}  // namespace

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsOneOf(kAlwaysLast, before)) return after != ' ';
    // This keeps the minus with its digits, as in "-5", while "well-known" may break after the
    // hyphen.
    if (before == '-') return after > '9';
    if (!HasNoSpaces(before) && !HasNoSpaces(after)) return false;
    return !IsOneOf(kNeverFirst, after) && !IsOneOf(kNeverLast, before);
}

}  // namespace Platform::UI
