/*
 * Compares the digest functions with fixed expected values, passing binary input as std::string so
 * that length, not a terminator, decides where the data ends. The string overloads are checked as
 * hex text, SHA-256 also as raw bytes, and ToHex on its own with byte vectors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Digest.h"

using Platform::Digest;

namespace {

struct Vector {
    std::string input;
    std::string expected;
};

}  // namespace

TEST(Digest, Md5MatchesPublishedVectors) {
    const std::vector<Vector> cases = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string(1, '\0'), "93b885adfe0da089cdf634904fd59f71"},
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // the UTF-8 bytes of e-acute
    };
    for (const Vector& c : cases) EXPECT_EQ(Digest::Md5Hex(c.input), c.expected) << c.input;
}

TEST(Digest, Sha256MatchesPublishedVectors) {
    EXPECT_EQ(Digest::Sha256Hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest::Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The raw form holds the same digest as the hex text above, so its first byte is ba and its
    // last, at index 31, is ad.
    EXPECT_EQ(Digest::Sha256("abc")[0], 0xba);
    EXPECT_EQ(Digest::Sha256("abc")[31], 0xad);
}

TEST(Digest, HmacSha256MatchesRfc4231) {
    struct Case {
        std::string key;
        std::string data;
        std::string expected;
    };
    // SHA-256 works on 64-byte blocks, so the 131-byte key takes the path that hashes the key
    // first, while the 20-byte key is used directly.
    const std::vector<Case> cases = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        // A key longer than the block is hashed first.
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        // Empty key and empty message.
        {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Digest::HmacSha256Hex(c.key, c.data), c.expected) << c.data;
    }
}

TEST(Digest, HmacDependsOnEveryKeyByteIncludingZeros) {
    // The explicit length keeps the NUL and the byte after it. Built from the bare literal, both
    // keys would shrink to "k" and be equal.
    std::string a("k\0a", 3);
    std::string b("k\0b", 3);
    EXPECT_NE(Digest::HmacSha256Hex(a, "data"), Digest::HmacSha256Hex(b, "data"));
    // HMAC pads short keys with zero bytes, so the key needs a non-zero byte after its NUL to
    // differ from plain "k".
    EXPECT_NE(Digest::HmacSha256Hex(a, "data"), Digest::HmacSha256Hex("k", "data"));
}

TEST(Digest, HexIsLowerCaseTwoDigitsPerByte) {
    const std::vector<std::uint8_t> bytes = {0x00, 0x0f, 0xa0, 0xff};
    // 0x00 and 0x0f would lose a digit without zero padding.
    EXPECT_EQ(Digest::ToHex(bytes), "000fa0ff");
    EXPECT_EQ(Digest::ToHex(std::vector<std::uint8_t>{}), "");
}
