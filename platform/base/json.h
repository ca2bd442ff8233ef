#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/ordered_map.h"

namespace Platform {

/// Data that is not what its reader needs. On its way up the error collects the place where it was found.
class DataError : public Error {
public:
    using Error::Error;

    /// The same error, one level further out: "Size: expected a number" within "BoxCollider".
    DataError Within(std::string_view place) const { return DataError("{}: {}", place, what()); }
};

/// Runs `read`, and adds `place` to a `DataError` that comes out of it.
template <class Place, class Read>
decltype(auto) Within(const Place& place, Read&& read) {
    try {
        return read();
    } catch (const DataError& error) {
        throw error.Within(fmt::to_string(place));
    }
}

/// A JSON value. Objects keep their members in order.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(std::same_as<bool> auto flag) : value(flag) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T number) : value(static_cast<std::int64_t>(number)) {}
    Json(double number) : value(number) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Json(float number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    /// Throws a `DataError` with the line and column of a mistake. Comments are allowed.
    static Json Parse(std::string_view text);
    /// Compact when `indent` is negative. Reals always have a fraction or an exponent.
    std::string Dump(int indent = -1) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    // Each of these throws a `DataError` when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member `name`; null when there is none, or when this is no object.
    const Json* Find(std::string_view name) const;
    /// The member `name`, which is added when missing. A null value becomes an object.
    Json& operator[](const std::string& name);
    /// Appends an item. A null value becomes an array.
    void Add(Json item);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace Platform
