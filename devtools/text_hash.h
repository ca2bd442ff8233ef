#pragma once

#include <cstdint>
#include <string_view>

namespace Tallowick {

/// A hash of a text that is the same in every run and on every device, so that it can be stored: the key of a cheat's
/// saved status, and of a call stack already reported. Different texts may share a hash.
std::int32_t StableTextHash(std::string_view text);

}  // namespace Tallowick
