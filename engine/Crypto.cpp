/*
 * Turns plain bytes into encrypted Base64 text and back, using OpenSSL's EVP functions. Encrypting
 * runs the cipher first and the encoder second, decrypting goes the other way, and both cipher
 * directions share Run. A step that fails returns an empty optional, which the combined functions
 * pass on, so the caller learns that the input was refused but not by which step.
 */
#include "engine/Crypto.h"

#include <algorithm>

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <string_view>

namespace engine::crypto {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::string> Run(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != kKeyBytes) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    // ECB takes no initialisation vector, so the last pointer is null and the same text under the
    // same key gives the same cipher text every time.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, keyBytes, nullptr,
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes, so one spare block is enough. 20 bytes become 32, and 16 bytes
    // also become 32, because a full last block is followed by a whole block of padding.
    std::string out(input.size() + kBlockBytes, '\0');
    int written = 0;
    int total = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), outBytes, &written,
                         reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    total = written;
    // The final call appends the last block after the bytes already written. When decrypting, it
    // also checks the padding, so a wrong key usually shows up here.
    if (EVP_CipherFinal_ex(ctx.get(), outBytes + total, &written) != 1) return std::nullopt;
    total += written;
    out.resize(static_cast<std::size_t>(total));
    return out;
}

// Value of each Base64 character, -1 for any other byte.
constexpr std::array<signed char, 256> kBase64Values = [] {
    std::array<signed char, 256> values{};
    values.fill(-1);
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
    }
    return values;
}();

int Base64Value(char c) {
    return kBase64Values[static_cast<unsigned char>(c)];
}

}  // namespace

std::optional<std::string> AesEncrypt(std::string_view plain, std::string_view key) {
    return Run(plain, key, true);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key) {
    // Padding makes even an empty text one block long, so a genuine cipher text is a non-zero
    // multiple of 16 bytes.
    if (cipher.empty() || cipher.size() % kBlockBytes != 0) return std::nullopt;
    return Run(cipher, key, false);
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes need 4 * (6 / 3) = 8.
    // EVP_EncodeBlock also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Padding only in the last two places, and nothing after it.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') {
        if (padding == 0) return std::nullopt;
        ++padding;
    }
    const std::string_view body = text.substr(0, text.size() - padding);
    // EVP_DecodeBlock skips blanks at either end by itself, so the characters are checked here
    // first to keep them out.
    for (const char c : body) {
        if (Base64Value(c) < 0) return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // For "QQ==" the decoder reports 3 bytes, and taking off the 2 padding places leaves 1, the
    // letter A.
    out.resize(static_cast<std::size_t>(n) - padding);  // DecodeBlock counts padding as zero bytes
    return out;
}

std::optional<std::string> EncryptToBase64(std::string_view plain, std::string_view key) {
    const auto cipher = AesEncrypt(plain, key);
    if (!cipher) return std::nullopt;
    return Base64Encode(*cipher);
}

std::optional<std::string> DecryptFromBase64(std::string_view base64, std::string_view key) {
    const auto cipher = Base64Decode(base64);
    if (!cipher) return std::nullopt;
    return AesDecrypt(*cipher, key);
}

bool IsUsableKey(std::string_view key) {
    // Accepts codes 33 to 126, so a space is refused. Run checks only the length.
    return key.size() == kKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c < 127; });
}

}  // namespace engine::crypto
