#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace Testing {

/// Damaged copies of good text, to show that a reader survives whatever it is handed. One seed, one series of copies.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random(seed) {}

    /// `text` with one to four damages: a byte changed, bytes put in, the end cut off, a line or a stretch repeated,
    /// a line pushed far to the right, or a staircase of lines each one level deeper than the last.
    std::string Mutate(std::string text);

    /// A number from 0 to `count` - 1.
    std::size_t Below(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

private:
    std::mt19937 random;
};

}  // namespace Testing
