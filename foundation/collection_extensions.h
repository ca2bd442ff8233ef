#pragma once

#include <charconv>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "foundation/common.h"

/// Turns loosely written text into values without ever failing, and shuffles and probes collections.

namespace Tallowick::Util::CollectionExtensions {

/// Missing values often arrive as the word "null", so that counts as empty too.
constexpr bool IsNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>& collection) {
    return collection.empty();
}

bool IsWithinRange(const std::ranges::sized_range auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

bool IsOutOfRange(const std::ranges::sized_range auto& list, int index) {
    return !IsWithinRange(list, index);
}

template <std::ranges::random_access_range List>
std::optional<std::ranges::range_value_t<List>> TryGetValue(const List& list, int index) {
    if (IsOutOfRange(list, index)) return std::nullopt;
    return list[index];
}

auto& GetOrNew(auto& dictionary, const auto& key) {
    return dictionary[key];
}

/// An array that is there already keeps its length.
auto& GetOrNewArray(auto& dictionary, const auto& key, int length) {
    return dictionary.try_emplace(key, length).first->second;
}

/// The bool, integer or real that `text` holds between any white space. Reals have a point in every language.
template <class T>
std::optional<T> TryParse(std::string_view text);

/// Makes a parser of one type, which is called as `IntValue(text)` or `IntValue(text, fallback)`.
template <class T>
inline constexpr auto kValue =
    [](std::string_view text, T fallback = {}) { return TryParse<T>(text).value_or(fallback); };

inline constexpr auto BoolValue = kValue<bool>;
inline constexpr auto SbyteValue = kValue<std::int8_t>;
inline constexpr auto ShortValue = kValue<std::int16_t>;
inline constexpr auto IntValue = kValue<std::int32_t>;
inline constexpr auto LongValue = kValue<std::int64_t>;
inline constexpr auto ByteValue = kValue<std::uint8_t>;
inline constexpr auto UshortValue = kValue<std::uint16_t>;
inline constexpr auto UintValue = kValue<std::uint32_t>;
inline constexpr auto UlongValue = kValue<std::uint64_t>;
inline constexpr auto FloatValue = kValue<float>;
inline constexpr auto DoubleValue = kValue<double>;

/// Every piece, the empty ones too; but an empty text has none.
std::vector<std::string> ToStringList(std::string_view text, char separator = ',');

/// The converted pieces, without the empty ones.
template <class Convert>
auto ToList(std::string_view text, Convert onConvert, char separator = ',') {
    std::vector<std::invoke_result_t<Convert, std::string>> items;
    for (const std::string& piece : ToStringList(text, separator)) {
        if (!IsNullOrEmpty(piece)) items.push_back(onConvert(piece));
    }
    return items;
}

/// Makes a list parser, which is called as `ToIntList(text)` or `ToIntList(text, ';')`. A bad piece gives 0.
template <class T>
inline constexpr auto kList =
    [](std::string_view text, char separator = ',') { return ToList(text, kValue<T>, separator); };

inline constexpr auto ToBoolList = kList<bool>;
inline constexpr auto ToSbyteList = kList<std::int8_t>;
inline constexpr auto ToShortList = kList<std::int16_t>;
inline constexpr auto ToIntList = kList<std::int32_t>;
inline constexpr auto ToLongList = kList<std::int64_t>;
inline constexpr auto ToByteList = kList<std::uint8_t>;
inline constexpr auto ToUshortList = kList<std::uint16_t>;
inline constexpr auto ToUintList = kList<std::uint32_t>;
inline constexpr auto ToUlongList = kList<std::uint64_t>;
inline constexpr auto ToFloatList = kList<float>;
inline constexpr auto ToDoubleList = kList<double>;

/// A generator of a shuffle's own, so that the game's random sequence is left alone. The clock is the default seed.
inline RandomGenerator ShuffleGenerator(std::optional<int> seed) {
    return RandomGenerator(static_cast<std::uint32_t>(seed ? *seed : Time::UtcNow().Ticks()));
}

/// Five times over, swaps each item of the first half with one of the second. An odd last item stays.
void Shuffle(std::ranges::random_access_range auto& list, std::optional<int> seed = {}) {
    RandomGenerator random = ShuffleGenerator(seed);
    const int half = static_cast<int>(std::size(list)) / 2;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < half; ++i) std::swap(list[i], list[half + random.Range(0, half)]);
    }
}

/// Shuffles from the back. An item at an even place that draws itself swaps with the one before it instead.
void FisherYatesShuffle(std::ranges::random_access_range auto& list, std::optional<int> seed = {}) {
    RandomGenerator random = ShuffleGenerator(seed);
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        const int drawn = random.Range(0, last + 1);
        std::swap(list[drawn == last && last % 2 == 0 ? last - 1 : drawn], list[last]);
    }
}

// The unseeded shuffle, under its names for the several kinds of list.
inline constexpr auto ShuffleList = [](auto& list) { Shuffle(list); };
inline constexpr auto ShuffleArray = ShuffleList, ShffleTArray = ShuffleList, ShuffleTList = ShuffleList;
inline constexpr auto ShuffleIntArray = ShuffleList, ShuffleIntList = ShuffleList, ShuffleStringList = ShuffleList;

}  // namespace Tallowick::Util::CollectionExtensions
