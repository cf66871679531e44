/*
 * Checks splitting, substrings, encryption against a known result, and which addresses may be
 * opened.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/address.h"
#include "platform/cipher.h"

namespace nuffo {
namespace {

using testing::ElementsAre;

TEST(Text, SplitDropsOnlyAnEmptyFirstAndLastPiece) {
    EXPECT_THAT(split("a,,b", ","), ElementsAre("a", "", "b"));
    EXPECT_THAT(split(",a,", ","), ElementsAre("a"));
    EXPECT_THAT(split("key<=>1", "<=>"), ElementsAre("key", "1"));
}

TEST(Text, SubstringsCountCharacters) {
    // The first character takes two bytes and the second four, so counting bytes would cut inside
    // them.
    EXPECT_EQ(utf8_substring("é🍕x!", 1, 2), "🍕x");
    // A start past the end gives an empty string.
    EXPECT_EQ(utf8_substring("é", 3, 2), "");
}

// The expected text is from the openssl command.
TEST(Cipher, MatchesTheServersRecipe) {
    EXPECT_EQ(to_base64(encrypt_aes256_cbc("hello", "key")), "LdfwP4C6o/zvbXYyBAItdA==");
}

TEST(Address, OnlyWebAndStorePagesMayBeOpened) {
    for (const char* address : {"https://example.com/?a=1", "HTTP://example.com", "market://details?id=a"}) {
        EXPECT_TRUE(is_web_or_store_address(address)) << address;
    }
    // Refused are a missing scheme, a scheme without a host, other schemes, and a space or newline
    // inside the address.
    for (const char* address :
         {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "http://a b", "http://a\n"}) {
        EXPECT_FALSE(is_web_or_store_address(address)) << address;
    }
}

}  // namespace
}  // namespace nuffo
