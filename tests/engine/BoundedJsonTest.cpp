/*
 * Parses JSON under limits on size and nesting depth and compares the outcome with nlohmann's own
 * parser. Accepted text must give the same value as an unbounded parse, and refused text must give
 * a discarded value and a reason that quotes none of the input.
 */
#include "engine/io/BoundedJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace tolvan::engine {
namespace {

using Json = nlohmann::json;

// Takes two bytes a level: Nested(4) is "[[[[]]]]" and Nested(1000) is 2000 bytes. The depth must
// not be negative, as it is converted to an unsigned length.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJsonTest, RefusesWhatIsTooLargeTooDeepOrNotJson) {
    // At most 64 bytes and 4 levels. Only objects and arrays count as levels: {"a":{"b":[[1]]}}
    // has exactly four, and the 1 inside adds none.
    constexpr BoundedJson::Limits limits{64, 4};
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // empty: accepted
    };
    // The expected errors also fix which check wins. Text over both limits is reported by size, so
    // size is looked at first. Sixty open brackets are reported as too deep and not as unfinished
    // JSON, so the depth check acts while parsing, before the end of the text is reached.
    const Case cases[] = {
        {"object at the depth limit", R"({"a":{"b":[[1]]}})", ""},
        {"array at the depth limit", Nested(4), ""},
        {"bare value", "42", ""},
        {"exactly the size limit", "\"" + std::string(62, 'x') + "\"", ""},
        {"one level too deep", Nested(5), "nested deeper than 4 levels"},
        {"too deep inside an object", R"({"a":{"b":{"c":{"d":{}}}}})", "nested deeper than 4 levels"},
        {"too deep, never closed", std::string(60, '['), "nested deeper than 4 levels"},
        {"one byte over the size limit", "\"" + std::string(63, 'x') + "\"", "larger than 64 bytes (65 bytes)"},
        {"far over both", Nested(1000), "larger than 64 bytes (2000 bytes)"},
        {"empty", "", "not valid JSON (at byte 1)"},
        {"broken", R"({"a":)", "not valid JSON (at byte 6)"},
        {"trailing text", "{} x", "not valid JSON (at byte 4)"},
        {"invalid UTF-8 in a string", "\"\xFF\"", "not valid JSON (at byte 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundedJson::Result result = BoundedJson::Parse(c.text, limits);
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(result.Ok(), c.error.empty());
        if (result.Ok()) {
            EXPECT_EQ(result.Value, Json::parse(c.text));
        } else {
            EXPECT_TRUE(result.Value.is_discarded());
        }
    }
}

TEST(BoundedJsonTest, ValidInputComesOutAsTheUnboundedParseGivesIt) {
    const std::string texts[] = {
        R"({"build_name":"b1","protocol_hash":"abc123","version_code":7,"extra":[1,2.5,-3,true,null]})",
        R"({"version":1,"values":{"k":{"type":"float","value":1e-45},"s":{"type":"string","value":"\u00e1\n"}}})",
        R"([18446744073709551615, -9223372036854775808, 0.1, "", {}, []])",
        R"( {"dup":1, "dup":2} )",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const BoundedJson::Result result = BoundedJson::Parse(text, BoundedJson::SmallAnswer);
        ASSERT_TRUE(result.Ok()) << result.Error;
        EXPECT_EQ(result.Value, Json::parse(text));
        // nlohmann treats an integer and a float of equal value as equal, so == alone would miss 1
        // turning into 1.0. The dumped text tells them apart.
        EXPECT_EQ(result.Value.dump(), Json::parse(text).dump());
    }
}

// The error goes into log lines: it must not quote the text, which may hold a secret.
TEST(BoundedJsonTest, TheErrorNeverQuotesTheText) {
    // Each text breaks at or just after the word. nlohmann's own exception messages repeat the
    // last token read, so passing one of those on would fail here.
    for (const char* text : {R"({"secret":"hunter2)", R"({"secret":hunter2})", R"(["hunter2")"}) {
        const BoundedJson::Result result = BoundedJson::Parse(text, BoundedJson::SmallAnswer);
        EXPECT_FALSE(result.Ok());
        EXPECT_EQ(result.Error.find("hunter2"), std::string::npos) << result.Error;
    }
}

}  // namespace
}  // namespace tolvan::engine
