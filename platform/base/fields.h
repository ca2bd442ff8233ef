#pragma once

#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "platform/base/json.h"
#include "platform/base/maths.h"
#include "platform/base/names.h"

namespace Platform {

class Fields;
class ReferenceResolver;
class ReferenceMap;

/// What a reader needs to know besides the JSON itself.
struct ReadContext {
    bool IgnoreUnknownFields = false;               ///< Saved records may; in content it is a typing mistake.
    const ReferenceResolver* References = nullptr;  ///< Finds the targets of paths; only inside a scene or template.
};

/// How a type is read from JSON, written to it, and mended after a copy. Specialise it to make a type a field:
///
///     static void Read(const Json& json, T& value, const ReadContext& context);  // throws DataError
///     static Json Write(const T& value);                                         // optional
///     static void Remap(T& value, const ReferenceMap& copies);                   // only if it can hold references
template <class T>
struct Codec;

/// A type that lists its fields.
template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

template <class T>
void ReadValue(const Json& json, T& value, const ReadContext& context = {}) {
    Codec<T>::Read(json, value, context);
}

template <class T>
T FromJson(const Json& json, const ReadContext& context = {}) {
    T value{};
    ReadValue(json, value, context);
    return value;
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { Codec<T>::Write(value); }) {
        return Codec<T>::Write(value);
    } else {
        throw Error("A {} cannot be written as JSON", TypeName<T>());
    }
}

template <class T>
void RemapValue([[maybe_unused]] T& value, [[maybe_unused]] const ReferenceMap& copies) {
    if constexpr (requires { Codec<T>::Remap(value, copies); }) Codec<T>::Remap(value, copies);
}

/// Whether `value` is something that points, and points to nothing.
template <class T>
bool IsUnset([[maybe_unused]] const T& value) {
    if constexpr (
        requires { value.operator->(); } && !requires { value.has_value(); }) {
        return !value;
    } else {
        return false;
    }
}

/// The values that an authored number may take. A field that declares one refuses a number outside it, by its place,
/// as it refuses one of the wrong kind: `fields("price", price, Range{.Min = 0})`.
struct Range {
    double Min = std::numeric_limits<double>::lowest();
    double Max = std::numeric_limits<double>::max();

    /// Throws a `DataError` for a number outside.
    template <class Number>
    void Check(Number value) const {
        if (std::isnan(value)) throw DataError("a number is needed");
        if (value < Min) throw DataError("{} is less than {}", value, Min);
        if (value > Max) throw DataError("{} is more than {}", value, Max);
    }
};

/// Holds every number in `value` to `range`: the number itself, each coordinate of a vector, each item of a list.
template <class T>
void CheckRange(const T& value, const Range& range) {
    if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        range.Check(value);
    } else if constexpr (requires { glm::vec<T::length(), typename T::value_type>(value); }) {
        for (int i = 0; i < T::length(); ++i) CheckRange(value[i], range);
    } else if constexpr (requires { value.has_value(); }) {
        if (value) CheckRange(*value, range);
    } else {
        static_assert(
            requires { value.begin(); }, "Only numbers, vectors and lists of them have a range");
        std::size_t index = 0;
        for (const auto& item : value) Within(index++, [&] { CheckRange(item, range); });
    }
}

/// The authored or saved members of one value. A type lists them once, and that list drives loading, cloning and JSON:
///
///     void Describe(Fields& fields) { fields("Money", Money)("UnlockCount", UnlockCount); }
class Fields {
public:
    template <Described T>
    explicit Fields(T& owner) {
        members.reserve(16);
        owner.Describe(*this);
    }

    /// Lists a member. `name` must outlive the list, as a literal does.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        members.push_back({name, &value, &kOperations<T>});
        return *this;
    }
    /// Lists a member whose numbers must lie in `range` when it is read.
    template <class T>
    Fields& operator()(std::string_view name, T& value, const Range& range) {
        members.push_back({name, &value, &kOperations<T>, range, [](const void* read, const Range& within) {
                               CheckRange(*static_cast<const T*>(read), within);
                           }});
        return *this;
    }

    /// Lists a method that authored data may name, as a button does. It takes no argument, or one that can be a field.
    template <class Owner, class Class, class Result, class... Argument>
    Fields& Method(std::string_view name, Owner* owner, Result (Class::*method)(Argument...)) {
        return AddMethod<Argument...>(name, std::bind_front(method, owner));
    }
    template <class Owner, class Class, class Result, class... Argument>
    Fields& Method(std::string_view name, Owner* owner, Result (Class::*method)(Argument...) const) {
        return AddMethod<Argument...>(name, std::bind_front(method, owner));
    }

    /// Sets the members that `object` names; the others keep their values.
    void Read(const Json& object, const ReadContext& context) const;
    Json Write() const;
    /// Takes the values of another list of the same type.
    void CopyFrom(const Fields& original) const;
    void Remap(const ReferenceMap& copies) const;

    /// A call of the listed method `name`; empty when there is none. Throws when `argument` does not suit it.
    std::function<void()> BindMethod(std::string_view name, const Json& argument) const;

    /// The names of the references, templates and assets that point to nothing, for checking content.
    std::vector<std::string_view> UnsetReferences() const;

    /// Calls `visit(name, value)` for every member of type `T`.
    template <class T>
    void ForEach(auto visit) const {
        for (const Member& member : members) {
            if (member.operations == &kOperations<T>) visit(member.name, *static_cast<T*>(member.value));
        }
    }

private:
    template <class... Argument>
    Fields& AddMethod(std::string_view name, auto call) {
        static_assert(sizeof...(Argument) <= 1);
        methods.emplace_back(name, [call]([[maybe_unused]] const Json& argument) -> std::function<void()> {
            return std::bind_front(call, FromJson<std::remove_cvref_t<Argument>>(argument)...);
        });
        return *this;
    }

    struct Operations {
        void (*read)(const Json&, void*, const ReadContext&);
        Json (*write)(const void*);
        void (*copy)(const void* from, void* to);
        void (*remap)(void*, const ReferenceMap&);
        bool (*isUnset)(const void*);
    };

    template <class T>
    static constexpr Operations kOperations{
        [](const Json& json, void* value, const ReadContext& context) {
            ReadValue(json, *static_cast<T*>(value), context);
        },
        [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const ReferenceMap& copies) { RemapValue(*static_cast<T*>(value), copies); },
        [](const void* value) { return IsUnset(*static_cast<const T*>(value)); }};

    struct Member {
        std::string_view name;
        void* value;
        const Operations* operations;
        std::optional<Range> range = std::nullopt;
        void (*checkRange)(const void*, const Range&) = nullptr;
    };

    std::vector<Member> members;
    std::vector<std::pair<std::string_view, std::function<std::function<void()>(const Json&)>>> methods;
};

template <Described T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) { Fields(value).Read(json, context); }
    static Json Write(const T& value) { return Fields(const_cast<T&>(value)).Write(); }
    static void Remap(T& value, const ReferenceMap& copies) { Fields(value).Remap(copies); }
};

template <>
struct Codec<Json> {
    static void Read(const Json& json, Json& value, const ReadContext&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

template <>
struct Codec<std::string> {
    static void Read(const Json& json, std::string& value, const ReadContext&) { value = json.AsString(); }
    static Json Write(const std::string& value) { return value; }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext&) {
        if constexpr (std::same_as<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::integral<T>) {
            if (!std::in_range<T>(json.AsInteger())) throw DataError("{} is out of range", json.Dump());
            value = static_cast<T>(json.AsInteger());
        } else {
            if (std::abs(json.AsNumber()) > std::numeric_limits<T>::max())
                throw DataError("{} is out of range", json.Dump());
            value = static_cast<T>(json.AsNumber());
        }
    }
    static Json Write(T value) { return value; }
};

/// An enumeration is read by name or number, and written as its number.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Json& json, T& value, const ReadContext& context) {
        const std::optional<T> found = json.IsString() ? EnumFromName<T>(json.AsString())
                                                       : static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
        // A saved number may come from a later version; an authored one must be known.
        if (!found || (!context.IgnoreUnknownFields && EnumName(*found).empty())) {
            throw DataError("{} is no {}", json.Dump(), TypeName<T>());
        }
        value = *found;
    }
    static Json Write(T value) { return static_cast<std::underlying_type_t<T>>(value); }
};

/// A vector is a list of its coordinates, or one number for all of them.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
    static void Read(const Json& json, glm::vec<N, T>& value, const ReadContext&) {
        if (!json.IsNumber() && json.AsArray().size() != N) throw DataError("expected a list of {} numbers", N);
        for (int i = 0; i < N; ++i) value[i] = FromJson<T>(json.IsNumber() ? json : json.AsArray()[i]);
    }
    static Json Write(const glm::vec<N, T>& value) {
        Json json;
        for (int i = 0; i < N; ++i) json.Add(value[i]);
        return json;
    }
};

/// A rotation is its three Euler angles.
template <>
struct Codec<Quat> {
    static void Read(const Json& json, Quat& value, const ReadContext&);
    static Json Write(const Quat& value);
};

/// A colour is "#RRGGBB", "#RRGGBBAA" or a list of four channels.
template <>
struct Codec<Color> {
    static void Read(const Json& json, Color& value, const ReadContext&);
    static Json Write(const Color& value);
};

/// A rectangle or box is the list of its two corners.
template <class Vector>
struct Codec<Extent<Vector>> {
    static void Read(const Json& json, Extent<Vector>& value, const ReadContext&) {
        if (json.AsArray().size() != 2) throw DataError("expected a list of two corners");
        value = {FromJson<Vector>(json.AsArray()[0]), FromJson<Vector>(json.AsArray()[1])};
    }
    static Json Write(const Extent<Vector>& value) { return Json::Array{ToJson(value.Min), ToJson(value.Max)}; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const ReadContext& context) {
        if (json.IsNull()) return value.reset();
        ReadValue(json, value ? *value : value.emplace(), context);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Remap(std::optional<T>& value, const ReferenceMap& copies) {
        if (value) RemapValue(*value, copies);
    }
};

/// Reading a list replaces it; null leaves it as it is.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& value, const ReadContext& context) {
        if (json.IsNull()) return;
        value.clear();
        for (const Json& item : json.AsArray()) {
            value.push_back(Within(value.size(), [&] { return FromJson<T>(item, context); }));
        }
    }
    static Json Write(const std::vector<T>& value) {
        Json::Array items;
        for (const T& item : value) items.push_back(ToJson(item));
        return items;
    }
    static void Remap(std::vector<T>& value, const ReferenceMap& copies) {
        if constexpr (!std::same_as<T, bool>) {
            for (T& item : value) RemapValue(item, copies);
        }
    }
};

/// Reading a dictionary lays the entries over those it has; null leaves it as it is.
/// Keys are texts, integers or enumerations, which are written by name.
template <class Key, class Value>
struct Codec<OrderedMap<Key, Value>> {
    static void Read(const Json& json, OrderedMap<Key, Value>& value, const ReadContext& context) {
        if (json.IsNull()) return;
        for (const auto& member : json.AsObject()) {
            Within(member.first,
                   [&] { value[ReadKey(member.first, context)] = FromJson<Value>(member.second, context); });
        }
    }
    static Json Write(const OrderedMap<Key, Value>& value) {
        Json::Object members;
        for (const auto& [key, item] : value) members[WriteKey(key)] = ToJson(item);
        return members;
    }
    static void Remap(OrderedMap<Key, Value>& value, const ReferenceMap& copies) {
        for (auto& entry : value) RemapValue(entry.second, copies);
    }

private:
    static Key ReadKey(const std::string& text, const ReadContext& context) {
        std::int64_t number = 0;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
        const bool isNumber = !std::same_as<Key, std::string> && problem == std::errc() && *end == '\0';
        return FromJson<Key>(isNumber ? Json(number) : Json(text), context);
    }
    static std::string WriteKey(const Key& key) {
        if constexpr (std::is_enum_v<Key>) {
            return EnumName(key).empty() ? ToJson(key).Dump() : std::string(EnumName(key));
        } else {
            return fmt::to_string(key);
        }
    }
};

}  // namespace Platform
