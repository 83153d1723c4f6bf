/*
 * Tables of URLs for ParseUrl, with the parts it must return or the fact that it must refuse, and
 * of strings for UrlEncode. The accepted parts go into request lines and Host headers, which is
 * why the refusals matter as much as the results.
 */
#include "platform/Url.h"

#include <gtest/gtest.h>

namespace tolvan::platform {
namespace {

struct ParseCase {
    const char* text;
    const char* scheme;
    const char* host;
    std::uint16_t port;
    const char* target;
    // Differs from host and port: IPv6 brackets come back, and a port that is the scheme's default
    // is left out.
    const char* hostHeader;
};

TEST(UrlTest, ParsesWhatTheTransportsAccept) {
    // The scheme is lowered while the host keeps its case; a missing port becomes 443 for wss and
    // https and 80 for http. A missing path becomes /, so ?x=1 turns into /?x=1, and a fragment is
    // cut off.
    const ParseCase cases[] = {
        {"ws://127.0.0.1:1337/game", "ws", "127.0.0.1", 1337, "/game", "127.0.0.1:1337"},
        {"WSS://Game.Example.test/socket?a=1", "wss", "Game.Example.test", 443, "/socket?a=1", "Game.Example.test"},
        {"http://localhost:8080", "http", "localhost", 8080, "/", "localhost:8080"},
        {"https://localhost/status#part", "https", "localhost", 443, "/status", "localhost"},
        {"http://host?x=1", "http", "host", 80, "/?x=1", "host"},
        {"http://[::1]:81/p", "http", "::1", 81, "/p", "[::1]:81"},
        {"http://localhost:80/p", "http", "localhost", 80, "/p", "localhost"},
    };
    for (const auto& c : cases) {
        const auto url = ParseUrl(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->Scheme, c.scheme) << c.text;
        EXPECT_EQ(url->Host, c.host) << c.text;
        EXPECT_EQ(url->Port, c.port) << c.text;
        EXPECT_EQ(url->Target, c.target) << c.text;
        EXPECT_EQ(url->HostHeader(), c.hostHeader) << c.text;
    }
}

TEST(UrlTest, RefusesWhatCouldReachARequestLineOrHeader) {
    // Spaces, tabs and line breaks matter most: with a/r/n style breaks let through, the text
    // after them would start a header line of its own.
    for (const char* text :
         {"", "localhost/x", "ftp://host/", "http://", "http://:80/", "http://host:/", "http://host:0/",
          "http://host:65536/", "http://host:12a/", "http://user@host/", "http://ho st/", "http://host/a b",
          "http://host/a\r\nX: y", "http://[::1/", "http://[nothost]/", "http://host\t/", "http://ho%41st/"}) {
        EXPECT_FALSE(ParseUrl(text)) << text;
    }
}

// A port is at most five digits and at most 65535; a longer one must not wrap around to a
// port that passes (4294967376 is 2^32 + 80).
TEST(UrlTest, APortIsFiveDigitsAtMostAndNeverWraps) {
    // 00080 has five digits and passes as 80; 000080 below has the same value but six digits and
    // is refused.
    const std::pair<const char*, std::uint16_t> fits[] = {
        {"http://h:65535/", 65535}, {"http://h:00080/", 80}, {"http://h:1/", 1}};
    for (const auto& [text, port] : fits) {
        const auto url = ParseUrl(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(url->Port, port) << text;
    }
    // Cut to 32 bits, 4294967297 would be 1, a valid port, so the check has to come before any
    // such overflow.
    for (const char* text : {"http://h:000080/", "http://h:4294967376/", "http://h:4294967297/", "http://h:65536/",
                             "http://h:99999/", "http://[::1]:4294967376/"}) {
        EXPECT_FALSE(ParseUrl(text)) << text;
    }
}

// Everything else is encoded byte by byte with upper-case digits: the two UTF-8 bytes c3 a9 become
// %C3%A9, and a space becomes %20, not a plus sign.
TEST(UrlTest, UrlEncodeKeepsOnlyUnreservedCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b=c", "a%26b%3Dc"},
        {"#%+ /?", "%23%25%2B%20%2F%3F"},
        {"\xc3\xa9", "%C3%A9"},
        {"\x01\x7f", "%01%7F"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(UrlEncode(in), out) << in;
}

}  // namespace
}  // namespace tolvan::platform
