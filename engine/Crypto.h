#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// The game's keys: 32 printable ASCII characters.
inline constexpr std::size_t kKeyLength = 32;
bool IsUsableKey(std::string_view key);

// AES-256 in electronic-codebook mode with PKCS7 padding, the cipher of the
// game's stored files. The key is 32 bytes; none on a key of another length.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key);
// None when the length, the padding or the key is wrong.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key);

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
// None for text that is not Base64 (whitespace is not accepted either).
std::optional<std::string> Base64Decode(std::string_view text);

// The stored text of the game's files: Base64 of the AES cipher, and back.
std::optional<std::string> EncryptToBase64(std::string_view plain, std::string_view key);
std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key);

}  // namespace engine::crypto
