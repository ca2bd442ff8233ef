/*
 * Turns numbers and whole format texts into text without consulting a locale. `FormatArguments`
 * copies a format and hands what stands between braces to `FillPlace`, which calls the chosen
 * argument with its pattern and pads the result. Under a decimal pattern, a number becomes a
 * `Decimal` and the pattern a `Layout`, and `Write` rounds the one to fit the other. Rounding
 * works on decimal digits, never on the binary value. A place that cannot be filled comes back as
 * an empty optional and ends in an `Error`.
 */
#include "platform/base/text_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/base/error.h"
#include "platform/base/unicode.h"

namespace Platform {
namespace {

constexpr int kWidestPadding = 999;

/// A number as decimal digits, so that it is rounded as a person reading those digits would round it.
struct Decimal {
    bool isNegative = false;
    std::string digits;
    int point = 0;  ///< How many digits stand before the point; may lie outside `digits`.

    /// From "-1.25e+03" or "-1250".
    static Decimal Parse(std::string_view text) {
        Decimal number{text.starts_with('-')};
        const std::size_t mark = text.find('e');
        // The filter drops the sign and the point, which both sort before '0' in ASCII.
        std::ranges::copy_if(text.substr(0, mark), std::back_inserter(number.digits), [](char c) { return c >= '0'; });
        // Scientific form has one digit before its point, hence the 1 added: "-1.25e+03" gives the
        // digits 125 and point 4, the same value as 1250 with point 4.
        number.point =
            mark == text.npos ? int(number.digits.size()) : std::stoi(std::string(text.substr(mark + 1))) + 1;
        return number;
    }

    // Zeros on either side of the stored digits are implied, so callers may ask for places outside
    // them.
    char At(int place) const { return place >= 0 && place < std::ssize(digits) ? digits[place] : '0'; }

    // Cuts the number to `fractionDigits` places. 9.996 to two places keeps 999, and the 6 rounds
    // up: each 9 turns to 0, a 1 goes in front and the point moves, which gives 10.00.
    void Round(int fractionDigits) {
        int kept = point + fractionDigits;
        if (kept >= std::ssize(digits)) return;
        // Read before the digits are cut. A negative place reads as '0', so 0.004 rounded to a
        // whole number leaves no digits, which counts as zero.
        const bool roundsUp = At(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (!roundsUp) return;
        while (kept > 0 && digits[kept - 1] == '9') digits[--kept] = '0';
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
};

struct Layout {
    int leastWhole = 1;
    int leastFraction = 0;
    int mostFraction = 0;
    bool isGrouped = false;
    std::string_view prefix, suffix;
};

std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be the number: "", "+3", " 3" and "3x" are all refused.
    const bool isValid = problem == std::errc() && end == text.data() + text.size() && count >= -kWidestPadding &&
                         count <= kWidestPadding;
    return isValid ? std::optional(count) : std::nullopt;
}

/// The count of a pattern such as "F2" that begins with `letter`.
std::optional<int> StandardCount(std::string_view pattern, char letter, int fallback) {
    if (pattern.empty() || std::toupper(static_cast<unsigned char>(pattern[0])) != letter) return std::nullopt;
    // An empty result means that this is no standard pattern, and `ParsePattern` then reads it as
    // a custom one: "F0.0" is the prefix F before "0.0".
    return pattern.size() == 1 ? fallback : pattern[1] == '-' ? std::nullopt : ParseCount(pattern.substr(1));
}

Layout ParsePattern(std::string_view pattern) {
    if (const auto count = StandardCount(pattern, 'D', 1)) return {.leastWhole = std::max(*count, 1)};
    if (const auto count = StandardCount(pattern, 'F', 2)) return {1, *count, *count};
    if (const auto count = StandardCount(pattern, 'N', 2)) return {1, *count, *count, true};

    const std::size_t first = pattern.find_first_of("0#."), last = pattern.find_last_of("0#");
    if (last == pattern.npos) throw Error("\"{}\" is no number pattern", pattern);
    const std::string_view places = pattern.substr(first, last + 1 - first);
    const std::string_view whole = places.substr(0, places.find('.'));
    // Without a point `whole` is all of `places`; the minimum then keeps `substr` within range and
    // the fraction is empty.
    const std::string_view fraction = places.substr(std::min(whole.size() + 1, places.size()));
    // "$#,##0.0#" gives one least whole digit, one least and two most fraction digits, grouping
    // and the prefix "$". With no '0' in the fraction, npos + 1 wraps to 0.
    return {.leastWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .leastFraction = static_cast<int>(fraction.find_last_of('0') + 1),
            .mostFraction = static_cast<int>(fraction.size()),
            .isGrouped = whole.find(',') != whole.npos,
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(last + 1)};
}

std::string Write(Decimal number, const Layout& layout) {
    // Rounding comes first, since it can add a whole digit or leave only zeros: -0.001 under
    // "0.00" becomes "0.00", without a sign.
    number.Round(layout.mostFraction);
    const bool isZero = number.digits.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (number.isNegative && !isZero) text += '-';
    text += layout.prefix;
    // `left` counts the whole digits still to write. For 1234567 a comma follows at 7 and at 4,
    // but not at 1. Zero brings no digit of its own, so only '0' places show one.
    for (int left = std::max(isZero ? 0 : number.point, layout.leastWhole); left > 0; --left) {
        text += number.At(number.point - left);
        if (layout.isGrouped && left > 1 && left % 3 == 1) text += ',';
    }
    int shown = layout.mostFraction;
    while (shown > layout.leastFraction && number.At(number.point + shown - 1) == '0') --shown;
    if (shown > 0) text += '.';
    for (int i = 0; i < shown; ++i) text += number.At(number.point + i);
    return text.append(layout.suffix);
}

/// `precision` is how many digits of the type mean something; patterns see no more than those.
template <class Real>
std::string FormatReal(Real number, std::string_view pattern, int precision) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Going through `precision` significant digits hides the binary tail: the double 2.675 lies
    // slightly below that value, but reads as 2.67500000000000 and so gives 2.68 under "0.00".
    if (!pattern.empty())
        return Write(Decimal::Parse(fmt::format("{:.{}e}", number, precision - 1)), ParsePattern(pattern));

    char buffer[32];
    std::string shortest(buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr);
    const Decimal decimal = Decimal::Parse(shortest);
    // Plain digits serve from 0.0001 up to `precision` whole digits; beyond that the scientific
    // form stays, as in 1E-05. Twice the precision is room enough for every fraction digit here,
    // so nothing is rounded off.
    if (decimal.point > -4 && decimal.point <= precision) return Write(decimal, {.mostFraction = 2 * precision});
    std::ranges::replace(shortest, 'e', 'E');
    return shortest;
}

/// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<TextArgument> arguments) {
    // The pattern is split off first, so the comma in "0:#,##0" is not taken for a width.
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view pattern = place.substr(std::min(head.size() + 1, place.size()));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseCount(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseCount(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const std::string text = arguments.begin()[*index](pattern);
    // Width counts characters, not bytes, so accented letters line up. A negative width pads on
    // the right, and longer text is never cut.
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(Unicode::Decode(text)), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view pattern) {
    if (const auto count = StandardCount(pattern, 'X', 1)) {
        // The cast shows a negative number in two's complement: -1 gives sixteen f's.
        const std::string digits = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), std::max(*count, 1));
        return pattern[0] == 'X' ? Unicode::ToUpper(digits) : digits;
    }
    // Integers do not pass through a floating type, so all 19 digits of a large one stay exact.
    const std::string plain = std::to_string(number);
    return pattern.empty() ? plain : Write(Decimal::Parse(plain), ParsePattern(pattern));
}

std::string FormatNumber(float number, std::string_view pattern) {
    return FormatReal(number, pattern, 7);
}

std::string FormatNumber(double number, std::string_view pattern) {
    return FormatReal(number, pattern, 15);
}

std::string FormatArguments(std::string_view format, std::initializer_list<TextArgument> arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        const bool isEscape = rest.starts_with("{{") || rest.starts_with("}}");
        if (isEscape || (rest[0] != '{' && rest[0] != '}')) {
            text += rest[0];
            rest.remove_prefix(isEscape ? 2 : 1);
            continue;
        }
        const std::size_t end = rest.find('}');
        // `end` is 0 for a lone closing brace, and npos for a place that is never closed.
        const auto filled = end == 0 || end == rest.npos ? std::nullopt : FillPlace(rest.substr(1, end - 1), arguments);
        if (!filled) throw Error("The format \"{}\" does not suit {} arguments", format, arguments.size());
        text += *filled;
        rest.remove_prefix(end + 1);
    }
    return text;
}

}  // namespace Platform
