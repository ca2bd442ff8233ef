/*
 * Turns text into option values, and accepts a number only when it uses up the whole text.
 */
#include "tools/playtest/options.h"

#include <charconv>

namespace Playtest {

int ParseUnlocks(std::string_view text) {
    if (text == "all") return Options::kAllUnlocks;
    int count = -1;
    const char* end = text.data() + text.size();
    // Empty or overflowing digits also leave the pointer at the end, but `count` then keeps its -1
    // and is refused.
    if (std::from_chars(text.data(), end, count).ptr != end || count < 0)
        throw Error("\"{}\" is neither a number of unlocks nor \"all\"", text);
    return count;
}

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, seed);
    // Zero is a valid seed, so no start value can mark a failure; 18446744073709551616 is read to
    // its end and only the error code tells that it overflowed.
    if (problem != std::errc() || stop != end) {
        throw Error("\"{}\" is not a seed, which is a whole number from 0 to {}", text,
                    std::numeric_limits<std::uint64_t>::max());
    }
    return seed;
}

}  // namespace Playtest
