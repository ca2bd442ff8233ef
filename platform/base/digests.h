#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests and printable forms of bytes, which are held in strings.
namespace Platform {

std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
/// White space is skipped. Nothing when the rest is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Platform
