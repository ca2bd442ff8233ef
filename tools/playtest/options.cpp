#include "tools/playtest/options.h"

#include <charconv>

namespace Playtest {

int ParseUnlocks(std::string_view text) {
    if (text == "all") return Options::kAllUnlocks;
    int count = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, count).ptr != end || count < 0)
        throw Error("\"{}\" is neither a number of unlocks nor \"all\"", text);
    return count;
}

}  // namespace Playtest
