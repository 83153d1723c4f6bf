/*
 * Covers the two ways login data leaves the program, as the query of the connection URL and as
 * text for the log, plus the hex form of raw bytes. BuildUrl appends the provider, token, session
 * and language to the base address in that order, while bearer data ends after the token. The
 * token belongs in the URL but must stay out of the text form.
 */
#include "net/login/GameserverLoginData.h"

#include <gtest/gtest.h>

#include <string>

#include "net/transport/WebSocketNetworkLayer.h"

namespace tolvan {
namespace {

TEST(GameserverLoginDataTest, TheConnectionUrlCarriesTheLoginDataEscaped) {
    struct Case {
        const char* name;
        GameserverLoginData data;
        const char* url;
    };
    // Reserved characters are percent-encoded, with a space as %20 and a plus as %2B. Left as it
    // is, the language "en&admin=1" would add a parameter of its own. Empty values keep their
    // names in the query.
    const Case cases[] = {
        {"guest", {AuthProvider::guest, "T", "S", "L"}, "ws://h:1/game?token_type=guest&token=T&sessionId=S&lang=L"},
        {"bearer ends with the token", GameserverLoginData::CreateBearerData("abc.def"),
         "ws://h:1/game?token_type=sas&token=abc.def"},
        {"other providers add session and language",
         {AuthProvider::googleplaygames, "t", "s-1", "de"},
         "ws://h:1/game?token_type=googleplaygames&token=t&sessionId=s-1&lang=de"},
        {"values that would rewrite the query",
         {AuthProvider::facebook, "a&b=c#d%e+f", "x y", "en&admin=1"},
         "ws://h:1/game?token_type=facebook&token=a%26b%3Dc%23d%25e%2Bf&sessionId=x%20y&lang=en%26admin%3D1"},
        {"empty values",
         {AuthProvider::gamecenter, "", "", ""},
         "ws://h:1/game?token_type=gamecenter&token=&sessionId=&lang="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WebSocketNetworkLayer::BuildUrl("ws://h:1/game", c.data), c.url);
    }
}

TEST(GameserverLoginDataTest, TheTextFormNeverHoldsTheToken) {
    GameserverLoginData data{AuthProvider::facebook, "secret-token", "session-7", "en"};
    EXPECT_EQ(data.ToString(), "TokenType: facebook - SessionId: session-7 - Language: en");
    const GameserverLoginData bearer = GameserverLoginData::CreateBearerData("secret-token");
    EXPECT_EQ(bearer.TokenType, AuthProvider::sas);
    // Searching for part of the token also catches a shortened form of it.
    EXPECT_EQ(bearer.ToString().find("secret"), std::string::npos);
}

TEST(GameserverLoginDataTest, HexDumpForDiagnostics) {
    const std::uint8_t bytes[] = {0xB5, 0x9B, 0x00, 0x0A};
    EXPECT_EQ(WebSocketNetworkLayer::HexDump(bytes), "B5 9B 00 0A");
    // Empty input gives empty text, with no stray separator.
    EXPECT_EQ(WebSocketNetworkLayer::HexDump({}), "");
}

}  // namespace
}  // namespace tolvan
