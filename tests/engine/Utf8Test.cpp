/*
 * Checks the UTF-8 helpers against literal byte strings, so the expected results don't depend on
 * the code under test. Input that breaks the encoding rules shows up as false or an empty optional
 * in the strict calls, while truncating, sanitizing and escaping still return a string for it.
 * Many cases sit on either side of a limit, such as the last code point of one byte length and the
 * first of the next. The tests share no state and can run in any order.
 */
#include "engine/io/Utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tolvan::engine {
namespace {

using ::testing::ElementsAre;

TEST(Utf8Test, ValidityAndCount) {
    struct Case {
        std::string text;
        std::optional<std::size_t> count;
    };
    // An empty optional marks invalid text, which differs from a count of 0 for the empty string.
    // A hex escape swallows every hex digit after it, so the 'e' following \xBE is itself written
    // as \x65. The text with a NUL needs its length of 3, or the string would end after "a".
    const Case cases[] = {
        {"", 0},
        {"farm", 4},
        {"\xC5\xBE\x65\x6C\x76\x61", 5},         // želva
        {"\xE2\x82\xAC", 1},                     // €
        {"\xF0\x9F\x8C\xBB", 1},                 // sunflower
        {"\xF4\x8F\xBF\xBF", 1},                 // U+10FFFF
        {"\xEF\xBB\xBF", 1},                     // byte-order mark is a code point
        {std::string("a\0b", 3), 3},             // NUL is valid
        {"\xC0\x80", std::nullopt},              // overlong NUL
        {"\xE0\x80\xAF", std::nullopt},          // overlong '/'
        {"\xF0\x80\x80\xAF", std::nullopt},      // overlong '/'
        {"\xED\xA0\x80", std::nullopt},          // surrogate U+D800
        {"\xF4\x90\x80\x80", std::nullopt},      // above U+10FFFF
        {"\x80", std::nullopt},                  // lone continuation
        {"\xC3", std::nullopt},                  // cut short
        {"\xE2\x82", std::nullopt},              // cut short
        {"\xC3\x28", std::nullopt},              // bad continuation
        {"\xF8\x88\x80\x80\x80", std::nullopt},  // five-byte form
        {"\xFF", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::CodePointCount(c.text), c.count) << ::testing::PrintToString(c.text);
        // The same optional serves both checks, so the validator and the counter cannot disagree
        // about a case unnoticed.
        EXPECT_EQ(Utf8::IsValid(c.text), c.count.has_value());
    }
}

TEST(Utf8Test, DecodeAndEncodeRoundTrip) {
    const std::string text = "a\xC5\xBE\xE2\x82\xAC\xF0\x9F\x8C\xBB";
    const auto codePoints = Utf8::Decode(text);
    ASSERT_TRUE(codePoints.has_value());
    // For example C5 BE gives (0x05 << 6) | 0x3E = 0x17E, and E2 82 AC gives 0x2000 + 0x80 + 0x2C
    // = 0x20AC.
    EXPECT_THAT(*codePoints, ElementsAre(U'a', U'\u017E', U'\u20AC', U'\U0001F33B'));
    EXPECT_EQ(Utf8::Encode(*codePoints), text);
    // From here the values step over each change of length: 7F takes one byte and 80 two, 7FF two
    // and 800 three, FFFF three and 10000 four.
    EXPECT_EQ(Utf8::Encode(U'\u007F'), "\x7F");
    EXPECT_EQ(Utf8::Encode(U'\u0080'), "\xC2\x80");
    EXPECT_EQ(Utf8::Encode(U'\u07FF'), "\xDF\xBF");
    EXPECT_EQ(Utf8::Encode(U'\u0800'), "\xE0\xA0\x80");
    EXPECT_EQ(Utf8::Encode(U'\uFFFF'), "\xEF\xBF\xBF");
    EXPECT_EQ(Utf8::Encode(U'\U00010000'), "\xF0\x90\x80\x80");
    EXPECT_FALSE(Utf8::Encode(char32_t{0xD800}).has_value());
    EXPECT_FALSE(Utf8::Encode(char32_t{0x110000}).has_value());
    // One bad element fails the whole sequence; the valid 'a' before it is not returned on its
    // own. Decode treats a bad tail after "ok" the same way.
    EXPECT_FALSE(Utf8::Encode(std::vector<char32_t>{U'a', char32_t{0xDFFF}}).has_value());
    EXPECT_FALSE(Utf8::Decode("ok\xC0\x80").has_value());
}

TEST(Utf8Test, TruncateNeverSplitsACodePoint) {
    const std::string text = "a\xC5\xBE\xE2\x82\xAC\xF0\x9F\x8C\xBB";  // 1 + 2 + 3 + 4 bytes
    struct Case {
        std::size_t max;
        std::size_t kept;
    };
    // Code points end after bytes 1, 3, 6 and 10, and the result is the largest of these within
    // the limit. A limit of 5 falls inside the three bytes of the euro sign, so the cut goes back
    // to 3. A limit beyond the text keeps all 10 bytes.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 3}, Case{6, 6}, Case{7, 6},
                         Case{8, 6}, Case{9, 6}, Case{10, 10}, Case{100, 10}}) {
        EXPECT_EQ(Utf8::TruncateBytes(text, c.max).size(), c.kept) << c.max;
    }
    // Invalid input is cut at the byte limit rather than stepping back without end.
    EXPECT_EQ(Utf8::TruncateBytes("\x80\x80\x80\x80\x80\x80", 5).size(), 5u);
}

TEST(Utf8Test, InvariantCaseTouchesOnlyAscii) {
    EXPECT_EQ(Utf8::ToLowerInvariant("TOLVAN Farm 42"), "tolvan farm 42");
    // Dotted capital I and Ž keep their bytes whatever the culture.
    EXPECT_EQ(Utf8::ToLowerInvariant("I\xC4\xB0\xC5\xBD"), "i\xC4\xB0\xC5\xBD");
    // The small i becomes a plain ASCII I, not the dotted capital that Turkish casing would give.
    EXPECT_EQ(Utf8::ToUpperInvariant("id-i\xC5\xBE"), "ID-I\xC5\xBE");
}

TEST(Utf8Test, SanitizeReplacesBadSequences) {
    EXPECT_EQ(Utf8::Sanitize("ok"), "ok");
    // C3 promises a continuation byte and 28 is not one, so C3 alone is replaced and 28 survives
    // as '('.
    EXPECT_EQ(Utf8::Sanitize("a\xC3\x28z"), "a\xEF\xBF\xBD(z");
    // Both bytes of a sequence cut short share one replacement character, unlike EscapeForLog,
    // which writes out each of them.
    EXPECT_EQ(Utf8::Sanitize("\xE2\x82"), "\xEF\xBF\xBD");
    EXPECT_TRUE(Utf8::IsValid(Utf8::Sanitize("\xFF\xFE\xED\xA0\x80 \xF0\x9F\x8C\xBB")));
}

TEST(Utf8Test, EscapeForLogLeavesNoControlOrInvalidBytes) {
    struct Case {
        std::string text;
        std::string escaped;
    };
    const Case cases[] = {
        {"plain text", "plain text"},
        {"Zahr\xC3\xA1"
         "dka \xF0\x9F\x8C\xBB",
         "Zahr\xC3\xA1"
         "dka \xF0\x9F\x8C\xBB"},
        {"a\r\nb\tc", "a\\r\\nb\\tc"},
        {std::string("\0\x1b[2J\x7f", 6), "\\x00\\x1b[2J\\x7f"},
        {"\xC2\x85", "\\u0085"},                         // C1 next line
        {"\xFF\xC3\x28", "\\xff\\xc3("},                 // invalid bytes, one by one
        {"\xE2\x82", "\\xe2\\x82"},                      // cut short
        {"back\\slash \\x41", "back\\\\slash \\\\x41"},  // an escape cannot be forged
        {"txt.\xE2\x80\xAE" "exe", "txt.\\u202Eexe"},          // right-to-left override
        {"a\xE2\x80\x8F" "b\xE2\x80\xA8" "c\xE2\x81\xA6" "d", "a\\u200Fb\\u2028c\\u2066d"},
        {"\xEF\xBB\xBFx\xE2\x80\x8B", "\\uFEFFx\\u200B"},  // byte order mark, zero width space
        {"\xE2\x80\x94 \xE2\x80\x99", "\xE2\x80\x94 \xE2\x80\x99"},  // dashes and quotes stay
    };
    for (const Case& c : cases) {
        const std::string escaped = Utf8::EscapeForLog(c.text);
        EXPECT_EQ(escaped, c.escaped) << ::testing::PrintToString(c.text);
        EXPECT_TRUE(Utf8::IsValid(escaped));
    }
}

}  // namespace
}  // namespace tolvan::engine
