/*
 * Checks that the status reply is refused as a whole when its version code is not an integer that
 * fits a signed 32-bit value, with null read as 0.
 */
#include "net/login/JsonStatus.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

TEST(JsonStatusTest, VersionCodeMustBeAWholeNumberInRange) {
    struct Case {
        const char* code;
        std::optional<int> parsed;
    };
    // The codes are raw JSON pasted into the document, which is how the quoted "7" arrives as text
    // and not as a number. Both limits are accepted, and one step past either of them is refused.
    const Case cases[] = {
        {"7", 7},
        {"null", 0},
        {"-2147483648", -2147483648},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        // Above the signed 64-bit range: read as signed they would wrap to -1 and INT32_MIN.
        {"18446744073709551615", std::nullopt},
        {"18446744071562067968", std::nullopt},
        {"1.5", std::nullopt},
        {"\"7\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto status =
            JsonStatus::Parse(std::string(R"({"build_name":"b","protocol_hash":"h","version_code":)") + c.code + "}");
        // Has to hold before the next line, which reads the expected value whenever parsing
        // succeeded.
        ASSERT_EQ(status.has_value(), c.parsed.has_value());
        if (status) EXPECT_EQ(status->version_code, *c.parsed);
    }
}

}  // namespace
}  // namespace tolvan
