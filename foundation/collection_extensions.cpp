/*
 * Parses single values and splits text into pieces, reporting bad input as an empty result instead
 * of an exception. A value is trimmed first, then matched against the accepted words for its type,
 * and otherwise read as a number that must use up the whole text.
 */
#include "foundation/collection_extensions.h"

#include <limits>

#include "platform/base/unicode.h"

namespace Tallowick::Util::CollectionExtensions {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // Text of white space alone has no first character to find, so the whole length is removed.
    // The search below then finds nothing either, and its result plus one wraps to 0, which gives
    // an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // std::from_chars takes no leading plus, so `+5` is read as `5`. The plus of `+-5` is left in
    // place to make it fail.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    // Its other spellings of infinity and not-a-number are not ours.
    if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    T value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters make the text invalid: `1.5` read as an integer stops at the point and
    // is refused, as is `12-3`. Empty text fails as an invalid argument.
    if (end != text.data() + text.size() || problem == std::errc::invalid_argument) return std::nullopt;
    if (problem == std::errc()) return value;
    // Out of range; a real that is only too small to tell from zero is zero.
    const bool isTiny = std::is_floating_point_v<T> && std::abs(std::strtold(std::string(text).c_str(), nullptr)) < 1;
    // As a double, `1e-400` gives 0 and `1e400` gives nothing. An integer out of range, such as
    // 300 for a std::uint8_t, also gives nothing.
    return isTiny ? std::optional(T{}) : std::nullopt;
}

}  // namespace

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trimmed(text);
    if constexpr (std::same_as<T, bool>) {
        const std::string word = Unicode::ToLower(text);
        if (word == "true" || word == "false") return word == "true";
        return std::nullopt;
    } else {
        if constexpr (std::is_floating_point_v<T>) {
            // These exact spellings must be matched here, because the number parser refuses their
            // letters.
            if (text == "Infinity") return std::numeric_limits<T>::infinity();
            if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
            if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
        }
        return ParseNumber<T>(text);
    }
}

// The template's body is visible only in this file, so a type needs a line here before other files
// can link against its parser.
template std::optional<bool> TryParse(std::string_view);
template std::optional<std::int8_t> TryParse(std::string_view);
template std::optional<std::int16_t> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint8_t> TryParse(std::string_view);
template std::optional<std::uint16_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

std::vector<std::string> ToStringList(std::string_view text, char separator) {
    if (separator == '\0' || IsNullOrEmpty(text)) return {};
    // Starting with one piece gives `back()` something to append to. It also keeps the piece after
    // a final separator: `a,,b,` gives `a`, an empty piece, `b` and another empty piece.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

}  // namespace Tallowick::Util::CollectionExtensions
