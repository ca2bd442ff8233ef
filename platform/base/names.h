#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Platform {
namespace Detail {

/// The unqualified name at the end of a compiler signature such as "Name() [with T = Game::Door]".
constexpr std::string_view NameInSignature(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    if (signature.ends_with('>')) signature = signature.substr(0, signature.find('<'));
    return signature.substr(signature.find_last_of(":)") + 1);
}

/// A value without a name is printed as a cast, "(Flavour)7".
template <auto Value>
constexpr std::string_view ValueName() {
    constexpr std::string_view name = NameInSignature(__PRETTY_FUNCTION__);
    return name.empty() || name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view() : name;
}

template <class E>
constexpr auto CandidateValues() {
    if constexpr (requires { EnumValues(E{}); }) {
        return EnumValues(E{});
    } else {
        std::array<E, 64> values{};
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
        return values;
    }
}

template <class E, std::size_t... I>
constexpr auto CollectMembers(std::index_sequence<I...>) {
    constexpr auto values = CandidateValues<E>();
    constexpr std::array<std::string_view, sizeof...(I)> names{ValueName<values[I]>()...};
    std::array<std::pair<E, std::string_view>, (std::size_t{!names[I].empty()} + ...)> members{};
    for (std::size_t i = 0, count = 0; i < names.size(); ++i) {
        if (!names[i].empty()) members[count++] = {values[i], names[i]};
    }
    return members;
}

}  // namespace Detail

/// The name of a type, without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    return Detail::NameInSignature(__PRETTY_FUNCTION__);
}

/// The (value, name) pairs of a scoped enumeration, in ascending order. Members from 0 to 63 are found by themselves.
/// An enumeration with others declares `constexpr auto EnumValues(E)` beside it, which returns them all as an array.
template <class E>
inline constexpr auto kEnumMembers =
    Detail::CollectMembers<E>(std::make_index_sequence<Detail::CandidateValues<E>().size()>());

/// The name of an enumeration member, or nothing for a value that has none.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [member, name] : kEnumMembers<E>) {
        if (member == value) return name;
    }
    return {};
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view wanted) {
    for (const auto& [member, name] : kEnumMembers<E>) {
        if (name == wanted) return member;
    }
    return std::nullopt;
}

}  // namespace Platform
