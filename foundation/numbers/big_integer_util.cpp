/*
 * Converts between big integers and a short text of three digits and a letter unit. Both
 * directions treat the unit as a number written in letters, A being 1, that counts groups of three
 * zeros. Reading checks the whole text before it builds the plain digits and parses them.
 */
#include "foundation/numbers/big_integer_util.h"

namespace Tallowick::BigIntegerUtil {
namespace {

/// "ZZZ" already stands for 54,834 zeros. A longer unit is no count of this game, and would take the memory and the
/// time of a long stall to read: the zeros grow 26-fold with each letter.
constexpr std::size_t kMostUnitLetters = 3;

// Has no digit for zero, hence the `index - 1` in both places: 26 gives "Z", 27 gives "AA", 28
// gives "AB". 0 gives no letters.
std::string UnitLetters(std::size_t index) {
    std::string letters;
    for (; index > 0; index = (index - 1) / ALPHABET_COUNT) {
        letters.insert(letters.begin(), static_cast<char>(ALPHABET_START_CHAR + (index - 1) % ALPHABET_COUNT));
    }
    return letters;
}

BigInteger Invalid(std::string_view reason, std::string_view text) {
    Log::Warning("[ParseFromDigitString] {}\n\nValue: {}", reason, text);
    return 0;
}

}  // namespace

std::string ToUnitString(const BigInteger& self) {
    const bool isNegative = self < 0;
    const std::string digits = (isNegative ? BigInteger(-self) : self).str();
    if (digits.size() < 4) return self.str();
    // One to three digits stand before the point. For 12345, `lead` is 4 % 3 + 1 = 2, and the unit
    // is 4 / 3 = 1, so "12.3A".
    const std::size_t lead = (digits.size() - 1) % 3 + 1;
    std::string text = digits.substr(0, lead);
    if (lead < 3) text += "." + digits.substr(lead, 3 - lead);
    return (isNegative ? "-" : "") + text + UnitLetters((digits.size() - 1) / 3);
}

BigInteger ParseFromUnitString(std::string_view str) {
    if (str.empty()) return 0;
    std::string digits;
    int decimals = 0;
    bool isDecimal = false;
    std::size_t unitStart = str.size();
    // Stops at the first letter, which needs something before it; the letters after it are checked
    // below.
    for (std::size_t i = 0; i < str.size() && unitStart == str.size(); ++i) {
        const char character = str[i];
        if (character >= '0' && character <= '9' && digits.size() < 3) {
            digits += character;
            decimals += isDecimal;
        } else if (character == '.' && !isDecimal) {
            isDecimal = true;
        } else if (character >= 'A' && character <= 'Z' && i > 0) {
            unitStart = i;
        } else {
            return Invalid("Is Not Unit String!", str);
        }
    }
    const std::string_view unit = str.substr(unitStart);
    if (std::ranges::any_of(unit, [](char letter) { return letter < 'A' || letter > 'Z'; }))
        return Invalid("Is Not Unit String!", str);
    // Must come before the zeros are appended, as it bounds their number.
    if (unit.size() > kMostUnitLetters) return Invalid("Failed to Parse!", str);
    std::size_t index = 0;
    for (const char letter : unit) {
        index = index * ALPHABET_COUNT + static_cast<std::size_t>(letter - ALPHABET_START_CHAR + 1);
    }
    // Decimals already fill some of the unit's places: "12.3A" has the digits 123 and one decimal,
    // so 3 - 1 = 2 zeros make 12300.
    if (index > 0) digits.append(3 * index - static_cast<std::size_t>(decimals), '0');
    const std::optional<BigInteger> number = ParseBigInteger(digits);
    return number ? *number : Invalid("Failed to Parse!", str);
}

}  // namespace Tallowick::BigIntegerUtil
