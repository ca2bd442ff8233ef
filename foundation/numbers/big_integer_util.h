#pragma once

#include <string>

#include "foundation/common.h"
#include "platform/base/big_integer.h"

/// Big numbers as three digits and a unit of letters, as a spreadsheet names its columns: 1.00A is a thousand,
/// 1.00B a million, and after Z comes AA.
namespace Tallowick::BigIntegerUtil {

inline constexpr char ALPHABET_START_CHAR = 'A';
inline constexpr int ALPHABET_COUNT = 26;

/// The first three digits, cut and not rounded: 12345 is "12.3A". Below 1000 the plain number.
std::string ToUnitString(const BigInteger& self);
/// The number that `ToUnitString` wrote, to its three digits; 0 after a warning for any other text, and for a unit of
/// more than three letters.
BigInteger ParseFromUnitString(std::string_view str);

}  // namespace Tallowick::BigIntegerUtil
