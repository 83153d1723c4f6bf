// The executable's server overrides and the test server's check of a login query.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/LoginOptions.h"
#include "net/config/GameServerConfig.h"
#include "testserver/login/LoginService.h"

namespace tolvan {
namespace {

// The parser takes a host and a port and throws std::invalid_argument for everything it refuses.
// Hosts other than loopback are refused, which keeps these options from pointing the client at a
// remote server.
TEST(LoginOptionsTest, OnlyLoopbackHostsWithAPort) {
    struct Case {
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"127.0.0.1:1337", true},   {"127.0.0.9:80", true},    {"localhost:8080", true}, {"::1:9000", false},
        {"10.0.0.1:1337", false},   {"example.com:80", false}, {"127.0.0.1", false},     {"127.0.0.1:0", false},
        {"127.0.0.1:70000", false}, {"127.0.0.1:12ab", false}, {":80", false},           {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.accepted) {
            EXPECT_NO_THROW(app::ParseLoopbackHostAndPort("--server", c.text));
        } else {
            EXPECT_THROW(app::ParseLoopbackHostAndPort("--server", c.text), std::invalid_argument);
        }
    }
}

TEST(LoginOptionsTest, OptionsBecomeOverrides) {
    // The overrides are static, so they are cleared before the case and again at its end for
    // whichever case runs next.
    GameServerConfig::Reset();
    EXPECT_TRUE(app::ApplyLoginOption("--server", "127.0.0.1:4000"));
    EXPECT_TRUE(app::ApplyLoginOption("--status", "localhost:4001"));
    // False means that the option is not one of the login options, which leaves it to the caller
    // to handle.
    EXPECT_FALSE(app::ApplyLoginOption("--frames", "10"));
    EXPECT_EQ(GameServerConfig::GetCustomGameHost("x"), "127.0.0.1");
    EXPECT_EQ(GameServerConfig::GetCustomGamePort(1), 4000);
    EXPECT_EQ(GameServerConfig::GetCustomAuthHost("x"), "localhost");
    EXPECT_EQ(GameServerConfig::GetCustomAuthPort(1), 4001);
    // The status option carries no scheme, so the protocol keeps its fallback.
    EXPECT_EQ(GameServerConfig::GetCustomAuthProtocol("http"), "http");
    GameServerConfig::Reset();
}

TEST(LoginServiceTest, LoginQueryCheck) {
    struct Case {
        std::string target;
        std::optional<std::string> token;
    };
    // A sas login needs just a token, while a guest login also needs the session and the language.
    // The token comes back unescaped, a%26b as a&b. An unknown provider, an empty token or a
    // broken escape such as %zz refuses the whole query.
    const Case cases[] = {
        {"/game?token_type=guest&token=a%26b&sessionId=s&lang=en", "a&b"},
        {"/game?token_type=sas&token=bearer", "bearer"},
        {"/game?token_type=guest&token=a", std::nullopt},
        {"/game?token_type=root&token=a&sessionId=s&lang=en", std::nullopt},
        {"/game?token_type=sas&token=", std::nullopt},
        {"/game?token_type=sas&token=%zz", std::nullopt},
        {"/game", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto login = testserver::LoginService::ParseLoginQuery(c.target);
        ASSERT_EQ(login.has_value(), c.token.has_value());
        if (login) {
            EXPECT_EQ(login->Token, *c.token);
        }
    }
    // The body is compared as exact text, so field order and the absence of spaces are part of the
    // expectation.
    EXPECT_EQ(testserver::LoginService::StatusBody({"b", "h", 3}),
              R"({"build_name":"b","protocol_hash":"h","version_code":3})");
}

}  // namespace
}  // namespace tolvan
