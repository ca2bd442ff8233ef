/*
 * Converts between JSON text and `Json` values by way of an nlohmann document, and gives checked
 * access to what a value holds. Parsing builds the document first and then copies it recursively;
 * dumping goes the opposite way. The typed getters share one check, which throws a `DataError`
 * naming both the expected and the found kind. The two methods that change a value turn a null
 * into the container they need.
 */
#include "platform/base/json.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Document = nlohmann::ordered_json;

/// Everything that walks a value recurses, so hostile nesting is refused at the door.
constexpr int kDeepestNesting = 128;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_number()) {
        // Reals are the fallback for whole numbers past the signed 64-bit range:
        // 9223372036854775808 becomes a real. The unsigned test comes first because -1 read as
        // unsigned would look huge.
        const bool isTooBig =
            document.is_number_unsigned() && document.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max();
        return document.is_number_float() || isTooBig ? Json(document.get<double>()) : document.get<std::int64_t>();
    }
    if (document.is_array()) {
        Json::Array items;
        items.reserve(document.size());
        for (const Document& item : document) items.push_back(FromDocument(item));
        return items;
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& member : document.items()) members[member.key()] = FromDocument(member.value());
        return members;
    }
    return {};
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsString()) return json.AsString();
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsNumber()) return json.AsNumber();
    Document document;
    if (json.IsArray()) {
        // Made a list explicitly, as an empty one would otherwise be written as null. The same
        // goes for objects below.
        document = Document::array();
        for (const Json& item : json.AsArray()) document.push_back(ToDocument(item));
    } else if (json.IsObject()) {
        document = Document::object();
        for (const auto& [name, member] : json.AsObject()) document[name] = ToDocument(member);
    }
    return document;
}

}  // namespace

// Goes through the shortest decimal text that identifies the float, so 0.1f is stored as 0.1.
// Widening it directly would give 0.10000000149011612.
Json::Json(float number) {
    char digits[32];
    double widened = 0;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, widened);
    value = widened;
}

Json Json::Parse(std::string_view text) {
    // Runs during parsing, so text nested too deeply is refused before `FromDocument` recurses
    // into it. Returning true keeps the value.
    const auto limitNesting = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kDeepestNesting) throw DataError("nested more than {} levels deep", kDeepestNesting);
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitNesting, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // The library's messages open with an identifier in square brackets, which is cut off
        // here.
        throw DataError("{}", message.substr(message.find("] ") + 2));
    }
}

// Text outside ASCII is written as it is, and invalid UTF-8 becomes the replacement character
// instead of an exception.
std::string Json::Dump(int indent) const {
    return ToDocument(*this).dump(indent, ' ', /*ensure_ascii=*/false, Document::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    if (const T* found = std::get_if<T>(&value)) return *found;
    // Indexed by the alternative that `value` holds, so the order here must match the variant's.
    // Asking an integer for its text gives "expected a text, found an integer".
    constexpr std::string_view kKinds[] = {"null",   "true or false", "an integer", "a real number",
                                           "a text", "a list",        "an object"};
    throw DataError("expected {}, found {}", kind, kKinds[value.index()]);
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

std::int64_t Json::AsInteger() const {
    const double* real = std::get_if<double>(&value);
    // A real passes as an integer when it is whole and below 2^53, up to which doubles hold each
    // integer exactly: 5.0 gives 5, while 5.5 and NaN go on to throw.
    if (real && std::abs(*real) < 0x1p53 && *real == std::trunc(*real)) return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("an integer");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}

// Gives null for a value that is no object, where `AsObject` alone would throw.
const Json* Json::Find(std::string_view name) const {
    return IsObject() ? AsObject().Find(name) : nullptr;
}

// Only a null becomes an object; a value of another kind throws and stays unchanged.
Json& Json::operator[](const std::string& name) {
    if (IsNull()) value = Object();
    return const_cast<Object&>(AsObject())[name];
}

void Json::Add(Json item) {
    if (IsNull()) value = Array();
    const_cast<Array&>(AsArray()).push_back(std::move(item));
}

// The kind counts too: the integer 1 and the real 1.0 are not equal.
bool Json::operator==(const Json& other) const {
    return value == other.value;
}

}  // namespace Platform
