/*
 * Compares the digest helpers with fixed hex strings and pins down how each one turns text into
 * bytes. The two differ there, so a change of encoding in either would alter digests for text
 * beyond ASCII while plain text stayed the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "utils/CryptoUtils.h"

using Zelkor::Utils::CryptoUtils;

TEST(CryptoUtils, DigestsAsLowerCaseHex) {
    EXPECT_EQ(CryptoUtils::EncodeMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(CryptoUtils::EncodeMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CryptoUtils::EncodeHmac("what do ya want for nothing?", std::string("Jefe")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // The key is given as raw bytes here and as text above, which covers both overloads.
    const std::vector<std::uint8_t> key(20, 0x0b);
    EXPECT_EQ(CryptoUtils::EncodeHmac("Hi There", key),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
}

TEST(CryptoUtils, HmacReadsAsciiWhileMd5ReadsUtf8) {
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, "\xA9b" would be read as one escape.
    const std::string e =
        "a\xC3\xA9"
        "b";  // a, e-acute, b
    const std::string o =
        "a\xC3\xB6"
        "b";  // a, o-umlaut, b
    const std::string smile =
        "a\xF0\x9F\x98\x80"
        "b";  // one character beyond the plane
    // MD5 hashes the UTF-8 bytes, so the texts differ...
    EXPECT_EQ(CryptoUtils::EncodeMd5("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
    EXPECT_NE(CryptoUtils::EncodeMd5(e), CryptoUtils::EncodeMd5(o));
    // ... while the HMAC sees one "?" for each of those characters.
    EXPECT_EQ(CryptoUtils::EncodeHmac(e, std::string("k")),
              CryptoUtils::EncodeHmac(o, std::string("k")));
    EXPECT_EQ(CryptoUtils::EncodeHmac(e, std::string("k")),
              "52dd066fa115090340a08eb98c98384e57d8c5b785a7ee5cc750a93dc2e2d692");
    // The four bytes of this character become a single "?", not one for each byte.
    EXPECT_EQ(CryptoUtils::EncodeHmac(smile, std::string("k")),
              CryptoUtils::EncodeHmac("a?b", std::string("k")));

    EXPECT_EQ(CryptoUtils::ToAscii("plain text"), "plain text");
    EXPECT_EQ(CryptoUtils::ToAscii(smile), "a?b");
    EXPECT_EQ(CryptoUtils::ToAscii("\xE2\x82\xAC"
                                   "1"),
              "?1");  // euro sign
    // Each stray byte gets its own "?", whereas the unfinished two-byte start below gives one for
    // the whole sequence.
    EXPECT_EQ(CryptoUtils::ToAscii("\xFF\xFE"
                                   "x"),
              "??x");                                  // malformed bytes
    EXPECT_EQ(CryptoUtils::ToAscii("\xE2\x82"), "?");  // truncated sequence
}
