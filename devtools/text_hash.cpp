#include "devtools/text_hash.h"

#include "platform/base/unicode.h"

namespace Tallowick {

std::int32_t StableTextHash(std::string_view text) {
    // Two running sums over the UTF-16 units, taking turns, as the stored hashes were made.
    std::uint32_t first = 5381, second = 5381;
    const std::u16string units = Platform::Unicode::ToUtf16(text);
    for (std::size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        std::uint32_t& sum = i % 2 == 0 ? first : second;
        sum = (sum * 33) ^ units[i];
    }
    return static_cast<std::int32_t>(first + second * 1566083941u);
}

}  // namespace Tallowick
