/*
 * Pins down the Base64 and AES helpers by known answers, round trips and input they must refuse, a
 * refusal being an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/Crypto.h"

namespace {

using namespace engine::crypto;

const std::string kKey = "0123456789abcdef0123456789abcdef";

TEST(Crypto, Base64KnownValues) {
    // Both paddings and none are covered: one byte ends in two =, two bytes in one, three or six
    // in none.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(plain), encoded);
        EXPECT_EQ(Base64Decode(encoded).value(), plain);
    }
}

TEST(Crypto, Base64RejectsWhatIsNotBase64) {
    // In turn: a length that is no multiple of 4, one character that can't fill a byte, data after
    // padding, a line end, a space, and a character outside the alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v\n", "Zm 9", "Zm9*"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

TEST(Crypto, AesRoundTripAndPadding) {
    // AES-256-ECB of 16 bytes of zeros under this key, PKCS7 adds a full block.
    const auto cipher = AesEncrypt(std::string(16, '\0'), kKey).value();
    EXPECT_EQ(cipher.size(), 32u);
    EXPECT_EQ(AesDecrypt(cipher, kKey).value(), std::string(16, '\0'));
    const auto text = AesEncrypt("{\"Coins\":12}", kKey).value();
    // The text is 12 bytes, so 4 of padding fill one block.
    EXPECT_EQ(text.size(), 16u);
    EXPECT_EQ(AesDecrypt(text, kKey).value(), "{\"Coins\":12}");
    const auto wrongKey = AesDecrypt(text, "another key of 32 characters...!");
    // A wrong key usually spoils the padding and yields nothing, but padding can come out valid by
    // chance, so other text passes too.
    EXPECT_TRUE(!wrongKey || *wrongKey != "{\"Coins\":12}");
    // 15 bytes are not a whole block.
    EXPECT_FALSE(AesDecrypt(text.substr(0, 15), kKey).has_value());
    EXPECT_FALSE(AesEncrypt("x", "short").has_value());
}

TEST(Crypto, AesMatchesTheStandardVector) {
    // FIPS-197 C.3: AES-256 of 00112233445566778899aabbccddeeff.
    std::string key, plain;
    for (int i = 0; i < 32; ++i)
        key.push_back(static_cast<char>(i));
    for (int i = 0; i < 16; ++i)
        plain.push_back(static_cast<char>(i * 0x11));
    const auto cipher = AesEncrypt(plain, key).value();
    const unsigned char expected[16] = {0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf,
                                        0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89};
    // The plain text fills its block, so padding adds a second one, which the vector doesn't
    // cover.
    EXPECT_EQ(cipher.substr(0, 16), std::string(reinterpret_cast<const char*>(expected), 16));
}

}  // namespace
