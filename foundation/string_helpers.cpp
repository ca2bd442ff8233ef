#include "foundation/string_helpers.h"

#include <set>

#include "foundation/collection_extensions.h"
#include "platform/base/digests.h"
#include "platform/base/text_format.h"
#include "platform/base/unicode.h"

namespace Tallowick::StringExtensions {
namespace {

namespace Characters = Platform::Unicode;
using namespace Util::CollectionExtensions;

template <class T>
std::set<std::string_view> NamesOf(const Fields& fields) {
    std::set<std::string_view> names;
    fields.ForEach<T>([&](std::string_view name, const T&) { names.insert(name); });
    return names;
}

/// False when the field cannot take the value.
bool TrySet(const Fields& fields, const std::string& name, Json value) {
    try {
        fields.Read(Json::Object{{name, std::move(value)}}, {.IgnoreUnknownFields = true});
        return true;
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace

std::string Md5Sum(std::string_view strToEncrypt) {
    return ToHex(Md5(strToEncrypt));
}

std::string ToSha256(std::string_view strOrg) {
    return ToBase64(Sha256(strOrg));
}

std::string EncodeToBase64(std::string_view txt) {
    return ToBase64(Characters::ToUtf16Bytes(txt));
}

std::string DecodeFromBase64(std::string_view base64) {
    const std::optional<std::string> bytes = FromBase64(base64);
    if (!bytes) throw Error("The text is not valid Base64");
    return Characters::FromUtf16Bytes(*bytes);
}

std::string Unicode(std::string_view text) {
    return Characters::FromUtf16(Characters::ToUtf16(text));
}

std::string UTF8(std::string_view text) {
    std::string escaped;
    for (const unsigned unit : Characters::ToUtf16(text)) {
        escaped +=
            unit >= ' ' && unit <= '~' ? std::string(1, static_cast<char>(unit)) : fmt::format("\\u{:04x}", unit);
    }
    return escaped;
}

std::string ConvertClassString(std::string_view inValue) {
    std::string converted;
    bool beginsWord = true;
    for (const char32_t character : Characters::Decode(inValue)) {
        const std::string text = Characters::Encode({&character, 1});
        if (character != '_' || converted.empty()) converted += beginsWord ? Characters::ToUpper(text) : text;
        beginsWord = character == '_';
    }
    return converted;
}

std::string Short(std::string_view text, int length) {
    const std::u32string characters = Characters::Decode(text);
    return std::ssize(characters) > length ? Characters::Encode(characters.substr(0, length)) + "..."
                                           : std::string(text);
}

std::string Join(std::span<const std::string> list, std::string_view delemiter) {
    return fmt::to_string(fmt::join(list, delemiter));
}

std::string ReplaceChar(std::string_view value, const std::function<std::optional<char32_t>(char32_t)>& callback) {
    if (!callback) return std::string(value);
    const std::u32string characters = Characters::Decode(value);
    std::u32string kept;
    for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
        if (const std::optional<char32_t> replacement = callback(*character)) kept += *replacement;
    }
    std::ranges::reverse(kept);
    return Characters::Encode(kept);
}

DateTime ToDateTime(std::string_view text, std::string_view format, const DateCulture& provider, DateStyles style) {
    return ParseDate(text, format, provider, style).value_or(DateTime());
}

std::string DateTimeToString(DateTime time) {
    return FormatDate(time, DefaultFormatForDateTime);
}

std::string TextOf(const Json* member) {
    if (!member || member->IsNull() || member->IsArray() || member->IsObject()) return {};
    return member->IsString() ? member->AsString() : member->Dump();
}

std::int64_t IntegerOf(const Json* member) {
    const double real = DoubleValue(TextOf(member));
    return LongValue(TextOf(member), std::abs(real) < 0x1p62 ? static_cast<std::int64_t>(real) : 0);
}

Json EncodeFields(const Fields& fields) {
    const std::set<std::string_view> longs = NamesOf<std::int64_t>(fields);
    const Json all = fields.Write();
    Json::Object kept;
    for (const auto& [name, value] : all.AsObject()) {
        const bool isKept = value.IsString() ? !IsNullOrEmpty(value.AsString()) : value.IsBool() || value.IsNumber();
        if (isKept && !longs.contains(name)) kept[name] = value;
    }
    return kept;
}

bool DecodeFields(const Json* jsonNode, const Fields& fields) {
    if (!jsonNode || jsonNode->IsNull()) {
        Log::Info("Not JsonClass!!!");
        return false;
    }
    const auto text = [&](std::string_view name) { return TextOf(jsonNode->Find(name)); };
    fields.ForEach<bool>([&](std::string_view name, bool& value) { value = BoolValue(text(name)); });
    fields.ForEach<float>([&](std::string_view name, float& value) { value = FloatValue(text(name)); });
    fields.ForEach<std::string>([&](std::string_view name, std::string& value) { value = text(name); });

    const Json current = fields.Write();
    for (const auto& [name, value] : current.AsObject()) {
        // Only an enumeration takes a text, and only one of its names.
        if (!value.IsInteger() || TrySet(fields, name, text(name))) continue;
        if (!TrySet(fields, name, IntegerOf(jsonNode->Find(name)))) TrySet(fields, name, 0);
    }
    return true;
}

std::string DescribeFields(std::string_view typeName, const Fields& fields) {
    std::string lines = FormatText("{0}\n", typeName);
    const Json all = fields.Write();
    for (const auto& [name, value] : all.AsObject()) {
        lines += FormatText("{0}:{1}\n", name,
                            value.IsBool()     ? ToText(value.AsBool())
                            : value.IsString() ? value.AsString()
                                               : value.Dump());
    }
    return lines;
}

}  // namespace Tallowick::StringExtensions
