/*
 * Wraps OpenSSL's digests and Base64 for bytes held in strings, sizing each buffer before the
 * library writes into it.
 */
#include "platform/base/digests.h"

#include <openssl/evp.h>

#include "platform/base/error.h"

namespace Platform {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    // The call fails when the library has no provider for the digest, so the caller gets an
    // exception and never a string of zeros.
    if (!EVP_Digest(bytes.data(), bytes.size(), Bytes(digest), nullptr, kind, nullptr)) {
        throw Error("This system does not offer the digest {}", EVP_MD_get0_name(kind));
    }
    return digest;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // The byte must be unsigned, or values from 0x80 up would print as negative numbers.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Each three bytes or part of them give four characters, and the library adds a closing zero,
    // hence the extra one. `resize` then drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library reads padding as zeros, wherever it stands, and counts it in the result.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Padding is counted from the first "=" to the end. "QQ==" has 2; "Q=Q=" would have 3 and is
    // refused.
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '=')) return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Bytes(bytes), Bytes(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        return std::nullopt;
    }
    // "QQ==" decodes to three bytes, of which the two from padding go and one stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Platform
