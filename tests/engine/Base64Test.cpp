/*
 * Checks the Base64 codec in both directions against known vectors, round trips and malformed
 * text. Decode takes the standard alphabet and insists on exact padding, while DecodeUrl takes the
 * URL alphabet with padding optional; both report bad input as an empty optional.
 */
#include "engine/io/Base64.h"

#include <gtest/gtest.h>

namespace tolvan::engine {
namespace {

TEST(Base64Test, StandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    // RFC 4648, section 10.
    for (const Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                         Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64::Encode(std::string_view(c.plain)), c.encoded);
        EXPECT_EQ(Base64::DecodeToString(c.encoded), c.plain);
    }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
    // 37 leaves a remainder of 1 when divided by 3, so the lengths 0, 37 and 74 need no padding,
    // two signs and one sign in turn.
    for (std::size_t length = 0; length <= bytes.size(); length += 37) {
        const std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(length));
        EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part) << length;
    }
    // The bits 111110 111111 1111(00) are the values 62, 63 and 60, which brings out both symbols
    // that the URL alphabet replaces.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64Test, BadInputIsRefused) {
    // "Zh==" and "Zm9=" have the right shape but set bits that the padding leaves unused. Were
    // those ignored, "Zh==" would decode to "f" just as "Zg==" does.
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zm9v!A==", "Zh==", "Zm9=", "Zg==Zg==", " Zg==", "Zg==\n",
                             "Zm-v", "Zm_v", "=Zg="}) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
    }
}

TEST(Base64Test, UrlAlphabetWithOptionalPadding) {
    EXPECT_EQ(Base64::DecodeUrl("-_8"), (std::vector<std::uint8_t>{0xFB, 0xFF}));
    EXPECT_EQ(Base64::DecodeUrl("-_8="), (std::vector<std::uint8_t>{0xFB, 0xFF}));
    // A web token's claims segment.
    const auto claims = Base64::DecodeUrl("eyJzdWIiOiIxMjM0In0");
    ASSERT_TRUE(claims.has_value());
    EXPECT_EQ(std::string(claims->begin(), claims->end()), R"({"sub":"1234"})");
    for (const char* text : {"+/8", "A", "-_8==", "ab=c"}) {
        EXPECT_FALSE(Base64::DecodeUrl(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace tolvan::engine
