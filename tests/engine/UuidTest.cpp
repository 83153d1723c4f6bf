/*
 * Covers identifiers built from random bytes: the formatting is checked with fixed bytes, where
 * the exact text is known, and the generator by shape and distinctness, since its output cannot be
 * predicted. The random source is also tested directly for length, variation and hex form.
 */
#include "engine/io/Uuid.h"

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/CryptoRandom.h"

namespace tolvan::engine {
namespace {

TEST(UuidTest, VersionAndVariantBitsAreSetOverAnyBytes) {
    std::array<std::uint8_t, 16> zeros{};
    std::array<std::uint8_t, 16> ones{};
    ones.fill(0xFF);
    EXPECT_EQ(Uuid::FormatV4(zeros), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(Uuid::FormatV4(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    std::array<std::uint8_t, 16> counting{};
    // Multiplying by 17 gives 00, 11, 22 up to FF. Byte 6 turns from 66 into 46 for the version,
    // while byte 8 stays 88 because its top bits are already 10.
    for (std::size_t i = 0; i < counting.size(); ++i) counting[i] = static_cast<std::uint8_t>(i * 17);
    EXPECT_EQ(Uuid::FormatV4(counting), "00112233-4455-4677-8899-aabbccddeeff");
}

TEST(UuidTest, NewIdsAreWellFormedAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string id = Uuid::NewV4();
        ASSERT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
        ASSERT_TRUE(Uuid::IsWellFormed(id));
        seen.insert(id);
    }
    // A set drops duplicates, so a repeated id would leave fewer than 1000 entries.
    EXPECT_EQ(seen.size(), 1000u);
}

TEST(UuidTest, WellFormedCheck) {
    // Upper case is accepted although FormatV4 writes lower case.
    EXPECT_TRUE(Uuid::IsWellFormed("00112233-4455-4677-8899-AABBCCDDEEFF"));
    // The last two have the right length of 36: one has its first dash a place early, the other
    // ends in a letter that is not a hex digit.
    for (const char* text : {"", "00112233445546778899aabbccddeeff", "00112233-4455-4677-8899-aabbccddeef",
                             "00112233-4455-4677-8899-aabbccddeeffa", "0011223-34455-4677-8899-aabbccddeeff",
                             "00112233-4455-4677-8899-aabbccddeefg"}) {
        EXPECT_FALSE(Uuid::IsWellFormed(text)) << text;
    }
}

TEST(CryptoRandomTest, BytesAndHex) {
    EXPECT_TRUE(CryptoRandom::Bytes(0).empty());
    const auto a = CryptoRandom::Bytes(32);
    const auto b = CryptoRandom::Bytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    const std::string hex = CryptoRandom::HexUpper(16);
    EXPECT_THAT(hex, ::testing::MatchesRegex("[0-9A-F]{32}"));
}

}  // namespace
}  // namespace tolvan::engine
