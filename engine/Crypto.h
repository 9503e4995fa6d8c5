#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::crypto {

// AES-256 in electronic-codebook mode with PKCS7 padding, the cipher of the
// game's stored files. The key is 32 bytes; none on a key of another length.
std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key);
// None when the length, the padding or the key is wrong.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key);

// Standard Base64 with "=" padding and no line breaks.
std::string Base64Encode(std::string_view bytes);
// None for text that is not Base64 (whitespace is not accepted either).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine::crypto
