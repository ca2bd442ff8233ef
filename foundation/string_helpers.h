#pragma once

#include <span>

#include "foundation/common.h"
#include "platform/base/date_format.h"

namespace Tallowick::StringExtensions {

inline constexpr std::string_view DefaultFormatForDateTime = "yyyy/MM/dd HH:mm:ss";

/// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);
/// The digest in Base64.
std::string ToSha256(std::string_view strOrg);
/// Base64 of the text's UTF-16 bytes, and back. Decoding throws for what is not Base64.
std::string EncodeToBase64(std::string_view txt);
std::string DecodeFromBase64(std::string_view base64);
/// The text as it comes back from UTF-16, which mends what is invalid in it.
std::string Unicode(std::string_view text);
/// Writes each UTF-16 unit that is not printable ASCII as a backslash, "u" and four digits.
std::string UTF8(std::string_view text);

/// "item_name" gives "ItemName".
std::string ConvertClassString(std::string_view inValue);
/// At most `length` characters, and then "...".
std::string Short(std::string_view text, int length = 7);
std::string Join(std::span<const std::string> list, std::string_view delemiter = ",");
/// Visits the characters from the last to the first; each becomes what `callback` returns, or goes.
std::string ReplaceChar(std::string_view value, const std::function<std::optional<char32_t>(char32_t)>& callback);

/// The text read exactly in `format`, with the separators and the AM and PM of `provider`; the earliest date there is
/// for a text that does not follow it.
DateTime ToDateTime(std::string_view text, std::string_view format = DefaultFormatForDateTime,
                    const DateCulture& provider = kUsCulture, DateStyles style = DateStyles::None);
std::string DateTimeToString(DateTime time);

/// A JSON member as loosely as tables are read: any scalar is a text, and what is no number is 0.
std::string TextOf(const Json* member);
std::int64_t IntegerOf(const Json* member);

Json EncodeFields(const Fields& fields);
bool DecodeFields(const Json* jsonNode, const Fields& fields);
std::string DescribeFields(std::string_view typeName, const Fields& fields);

/// The record's flags, 32-bit integers, enumerations, reals and non-empty texts.
template <Described T>
Json EncodeToJsonClass(const T& record) {
    return EncodeFields(Fields(const_cast<T&>(record)));
}

/// Sets every flag, integer, enumeration, float and text of the record; a missing member gives false, 0 or "".
/// False when there is no node.
template <Described T>
bool DecodeTo(const Json* jsonNode, T& record) {
    return DecodeFields(jsonNode, Fields(record));
}

/// The type's name, and then a line "name:value" for each field.
template <Described T>
std::string Obj2String(const T& record) {
    return DescribeFields(TypeName<T>(), Fields(const_cast<T&>(record)));
}

}  // namespace Tallowick::StringExtensions

namespace Tallowick::EnumUtil {

/// One of the enumeration's members but those given. After 20 draws in vain it logs an error and gives the default.
template <class T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
    for (int draw = 0; draw < 20 && !kEnumMembers<T>.empty(); ++draw) {
        const T value = Random::Pick(kEnumMembers<T>).first;
        if (std::ranges::count(ignoreValues, value) == 0) return value;
    }
    Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}", TypeName<T>());
    return T{};
}

template <class T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
    return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <class T>
T GetRandomValue() {
    return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Tallowick::EnumUtil
