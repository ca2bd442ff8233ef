/*
 * Damages text at random places. Each round picks a position, finds the line around it and applies
 * one of seven kinds of damage to the result of the round before. All choices draw on the
 * Mutator's one generator, so a copy depends on the seed and on the calls made earlier.
 */
#include "tests/support/mutations.h"

#include <algorithm>

namespace Testing {
namespace {

constexpr std::size_t kMostIndent = 20000;
constexpr std::size_t kMostStairs = 64;

/// Where the line around `at` begins and ends.
std::pair<std::size_t, std::size_t> LineAround(const std::string& text, std::size_t at) {
    // At 0 there is nothing before to search. Without an earlier newline, rfind gives npos, and
    // adding 1 wraps it to 0. In "ab\ncd", position 4 gives 3 and 5.
    const std::size_t begin = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    const std::size_t end = std::min(text.find('\n', at), text.size());
    return {begin, end};
}

}  // namespace

std::string Mutator::Mutate(std::string text) {
    for (std::size_t damages = 1 + Below(4); damages > 0; --damages) {
        // The end of the text counts as a position too, which also keeps the count above 0 when
        // the text is empty.
        const std::size_t at = Below(text.size() + 1);
        const auto [lineBegin, lineEnd] = LineAround(text, at);
        switch (Below(7)) {
            case 0:
                if (at < text.size()) text[at] = static_cast<char>(Below(256));
                break;
            case 1:
                for (std::size_t count = 1 + Below(8); count > 0; --count)
                    text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char>(Below(256)));
                break;
            case 2: text.resize(at); break;
            case 3: {
                // The added newline keeps copies apart even when the last line has none.
                const std::string line = text.substr(lineBegin, lineEnd - lineBegin) + '\n';
                for (std::size_t count = 1 + Below(4); count > 0; --count) text.insert(lineBegin, line);
                break;
            }
            case 4: {
                const std::string stretch = text.substr(at, 1 + Below(4));
                for (std::size_t count = 1 + Below(16); count > 0; --count) text.insert(at, stretch);
                break;
            }
            case 5: text.insert(lineBegin, std::string(Below(kMostIndent), ' ')); break;
            default: {
                std::string stairs;
                const std::size_t steps = 1 + Below(kMostStairs);
                // Three steps are indented by 0, 2 and 4 spaces.
                for (std::size_t depth = 0; depth < steps; ++depth) stairs += std::string(2 * depth, ' ') + "step:\n";
                text.insert(lineBegin, stairs);
            }
        }
    }
    return text;
}

}  // namespace Testing
