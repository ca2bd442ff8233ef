#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

#include <boost/multiprecision/cpp_int.hpp>

namespace Platform {

/// An integer of any size; `str()` gives its decimal digits. This header is slow to compile: keep it out of others.
using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

/// Reads decimal digits with an optional sign. Nothing for any other text.
inline std::optional<BigInteger> ParseBigInteger(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // The library would take a leading zero for an octal number.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    const BigInteger magnitude{std::string(text)};
    return isNegative ? -magnitude : magnitude;
}

}  // namespace Platform
