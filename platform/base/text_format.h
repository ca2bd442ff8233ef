#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/date_format.h"
#include "platform/base/names.h"

/// The formats of texts that players see, files hold and servers read. They are the same in every language.
namespace Platform {

/// A number under a pattern, with halves rounded away from zero:
///
/// | pattern | 1234.5 or 1234 gives | |
/// |---|---|---|
/// | none | 1234.5 | the fewest digits that read back as the same number |
/// | "00000", "0.##", "#,##0.00" | 01235, 1234.5, 1,234.50 | '0' is a digit that always shows, '#' one that may |
/// | "D6", "F2", "N0", "X4" | 001234, 1234.50, 1,235, 04D2 | padded, fixed, grouped, hexadecimal |
std::string FormatNumber(std::int64_t number, std::string_view pattern = {});
std::string FormatNumber(float number, std::string_view pattern = {});
std::string FormatNumber(double number, std::string_view pattern = {});

/// A number, date, span, flag ("True", "False"), enumeration member or text, under a pattern where it takes one.
template <class T>
std::string ToText(const T& value, [[maybe_unused]] std::string_view pattern = {}) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return {value};
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value).empty() ? ToText(static_cast<std::int64_t>(value)) : std::string(EnumName(value));
    } else if constexpr (std::integral<T>) {
        return FormatNumber(static_cast<std::int64_t>(value), pattern);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, pattern);
    } else if constexpr (std::same_as<T, DateTime>) {
        return FormatDate(value, pattern.empty() ? kGeneralDateFormat : pattern);
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return FormatSpan(value);
    } else {
        return std::string(value);
    }
}

using TextArgument = std::function<std::string(std::string_view pattern)>;
std::string FormatArguments(std::string_view format, std::initializer_list<TextArgument> arguments);

/// Fills the places "{0}", "{1:00}" and "{2,8}" (padded to 8) of a format that may come from data. "{{" and "}}" are
/// braces. Throws for a malformed place, and for one that has no argument.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... args) {
    return FormatArguments(format, {[&args](std::string_view pattern) { return ToText(args, pattern); }...});
}

}  // namespace Platform
