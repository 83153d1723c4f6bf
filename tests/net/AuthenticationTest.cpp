// Which credential the client presents: bearer token, provider tokens, the guest id and
// its storage; the last sign-in provider and the game-services sign-in.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Game.h"
#include "core/PreferenceKeys.h"
#include "engine/io/Base64.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Preferences.h"
#include "engine/io/Uuid.h"
#include "net/login/AuthenticationProxy.h"
#include "net/login/SocialPlatformConnect.h"
#include "net/login/WebGLLoginToken.h"
#include "platform/AnalyticsSdk.h"
#include "platform/GameServicesClient.h"
#include "platform/SocialNetworkSdk.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using engine::LogType;

// Gives each test empty stores and scripted platform services. These are installed through static
// calls and outlive a single test, so the constructor sets them up and the destructor takes them
// out again.
class AuthenticationTest : public ::testing::Test {
protected:
    AuthenticationTest() {
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        engine::CredentialStore::UseDefault(std::make_unique<engine::CredentialStore>());
        auto socialSdk = std::make_unique<platform::ScriptedSocialNetworkSdk>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty; the tests
        // use it to script the service and read its call counts.
        social = socialSdk.get();
        platform::SocialNetworkSdk::Use(std::move(socialSdk));
        auto services = std::make_unique<platform::ScriptedGameServicesClient>();
        gameServices = services.get();
        platform::GameServicesClient::Use(std::move(services));
        auto analyticsSdk = std::make_unique<platform::ScriptedAnalyticsSdk>();
        analytics = analyticsSdk.get();
        analyticsSdk->Language = "de";
        platform::AnalyticsSdk::Use(std::move(analyticsSdk));
        // A bearer token outlives the proxy that received it, so without this reset a later test
        // would log in with the token of an earlier one.
        AuthenticationProxy::ResetStatics();
        // The platform object is shared too; guest is the starting point from which a test picks
        // another provider.
        Game::SocialPlatform().LastAuthentificatedPlatform = AuthProvider::guest;
    }
    ~AuthenticationTest() override {
        platform::SocialNetworkSdk::Use(nullptr);
        platform::GameServicesClient::Use(nullptr);
        platform::AnalyticsSdk::Use(nullptr);
        engine::CredentialStore::UseDefault(nullptr);
        engine::Preferences::UseStore(nullptr);
        // Repeated here so that tests outside this fixture do not inherit a bearer token either.
        AuthenticationProxy::ResetStatics();
    }

    // Runs one complete login and returns the data handed to the callback. Each call builds a new
    // proxy, so whatever carries over between two calls comes from the stores or from static
    // state, not from the proxy.
    GameserverLoginData Login(const NetworkConfig& config = {}) {
        std::optional<GameserverLoginData> result;
        int calls = 0;
        AuthenticationProxy proxy(
            config,
            [&](const GameserverLoginData& data) {
                result = data;
                ++calls;
            },
            nullptr);
        proxy.Login();
        // The callback must have come exactly once by the time Login returns; it writes to locals
        // of this function by reference, so a later call would be out of their lifetime.
        EXPECT_EQ(calls, 1);
        // If the callback never came, the empty default lets the test go on to report failures
        // instead of reading an empty optional.
        return result.value_or(GameserverLoginData{});
    }

    // Reads the store directly, past the proxy; the result is empty when no guest id has been
    // saved.
    std::optional<std::string> StoredGuestId() const {
        return engine::CredentialStore::Default().Get(AuthenticationProxy::DeviceUniqueIdentifierPrefKey);
    }

    platform::ScriptedSocialNetworkSdk* social = nullptr;
    platform::ScriptedGameServicesClient* gameServices = nullptr;
    platform::ScriptedAnalyticsSdk* analytics = nullptr;
};

TEST_F(AuthenticationTest, GuestIdIsCreatedOnceKeptInTheCredentialStoreAndNeverLogged) {
    testing::LogCapture log;
    const GameserverLoginData first = Login();
    EXPECT_EQ(first.TokenType, AuthProvider::guest);
    EXPECT_TRUE(engine::Uuid::IsWellFormed(first.Token));
    // 36 characters are 32 hex digits and four hyphens.
    EXPECT_EQ(first.Token.size(), 36u);
    EXPECT_EQ(StoredGuestId(), first.Token);
    EXPECT_FALSE(engine::Preferences::HasKey(PreferenceKeys::DeviceId));
    EXPECT_TRUE(engine::Uuid::IsWellFormed(first.SessionId));
    EXPECT_EQ(first.Language, "de");

    // The second proxy has to find the id in the store, while the session id is made anew for each
    // login.
    const GameserverLoginData second = Login();
    EXPECT_EQ(second.Token, first.Token);
    EXPECT_NE(second.SessionId, first.SessionId);
    EXPECT_FALSE(log.AnyContains(first.Token));
    EXPECT_TRUE(log.AnyContains("forceNewAccount set to false"));
}

TEST_F(AuthenticationTest, GuestIdOfAnEarlierInstallationMovesOutOfThePlainPreferences) {
    engine::Preferences::SetString(PreferenceKeys::DeviceId, "legacy-guest-id");
    // The first login takes the id from the preferences, writes it to the credential store and
    // removes the old key.
    EXPECT_EQ(Login().Token, "legacy-guest-id");
    EXPECT_EQ(StoredGuestId(), "legacy-guest-id");
    EXPECT_FALSE(engine::Preferences::HasKey(PreferenceKeys::DeviceId));
    // With the preference gone, this login can only get the same id from the credential store.
    EXPECT_EQ(Login().Token, "legacy-guest-id");
}

TEST_F(AuthenticationTest, AlwaysNewAccountNeitherReadsNorChangesTheStoredId) {
    // A stored id is put in place first, so that both reading it and overwriting it would show up
    // below.
    engine::CredentialStore::Default().Set(AuthenticationProxy::DeviceUniqueIdentifierPrefKey, "kept");
    NetworkConfig config;
    config.AlwaysNewAccount = true;
    const std::string a = Login(config).Token;
    const std::string b = Login(config).Token;
    EXPECT_NE(a, b);
    EXPECT_NE(a, "kept");
    EXPECT_EQ(StoredGuestId(), "kept");
}

TEST_F(AuthenticationTest, StaticDeviceIdIsUsedAsIs) {
    NetworkConfig config;
    config.StaticDeviceId = "fixed-device";
    testing::LogCapture log;
    EXPECT_EQ(Login(config).Token, "fixed-device");
    EXPECT_TRUE(log.AnyContains("Using static deviceId as guest token"));
    EXPECT_FALSE(log.AnyContains("fixed-device"));
    // The configured id is not saved, so a later login without it would not pick it up as the
    // guest id.
    EXPECT_FALSE(StoredGuestId());
}

TEST_F(AuthenticationTest, BearerTokenReplacesEveryProviderAndStaysForTheRun) {
    // A stored provider that would normally be asked; the zero login calls at the end show that
    // the bearer token comes first.
    Game::SocialPlatform().LastAuthentificatedPlatform = AuthProvider::facebook;
    NetworkConfig config;
    config.AuthenticationToken = "bearer-secret";
    testing::LogCapture log;
    const GameserverLoginData data = Login(config);
    EXPECT_EQ(data.TokenType, AuthProvider::sas);
    EXPECT_EQ(data.Token, "bearer-secret");
    // With a bearer token, session id and language stay empty, unlike in a guest login.
    EXPECT_TRUE(data.SessionId.empty());
    EXPECT_TRUE(data.Language.empty());
    EXPECT_EQ(Login().Token, "bearer-secret");  // also without it in the configuration
    EXPECT_FALSE(log.AnyContains("bearer-secret"));
    EXPECT_EQ(social->LoginCalls, 0);
}

// Each row sets the stored provider and how its service answers, then names the credential and log
// line expected. With the social network, a live login is refreshed, while an expired one leads to
// a new login prompt. Where no token or code comes back, the login goes ahead as guest.
TEST_F(AuthenticationTest, ProvidersAndTheirGuestFallbacks) {
    struct Case {
        const char* name;
        AuthProvider stored;
        // Chooses the path: true leads to the token refresh, false to asking the player to log in,
        // where socialLoginAccepted decides. The cancelled row has a refresh that would give a
        // token and still ends as guest.
        bool socialLoggedIn;
        bool socialRefreshGivesToken;
        bool socialLoginAccepted;
        bool servicesSucceed;
        AuthProvider expectedType;
        std::string expectedToken;  // empty: the guest id
        // A part of the line is enough, since it is searched for within the log messages.
        const char* expectedLine;
    };
    const Case cases[] = {
        {"social token refreshed", AuthProvider::facebook, true, true, false, false, AuthProvider::facebook, "fb-token",
         "Logged in with facebook user: fb-user"},
        {"social refresh without token", AuthProvider::facebook, true, false, false, false, AuthProvider::guest, "",
         "Facebook: Was logged in but new access token is null. Using guest login instead!"},
        {"social expired, player logs in", AuthProvider::facebook, false, true, true, false, AuthProvider::facebook,
         "fb-token", "Facebook: Not logged in anymore. Asking user to login again!"},
        {"social expired, player cancels", AuthProvider::facebook, false, true, false, false, AuthProvider::guest, "",
         "Facebook: New login was not successful!"},
        {"game services code", AuthProvider::googleplaygames, false, false, false, true, AuthProvider::googleplaygames,
         "auth-code", "Logging in with Google Play Games user..."},
        {"game services fail", AuthProvider::googleplaygames, false, false, false, false, AuthProvider::guest, "",
         "Auth code not received from Google Play Games. Using guest login instead!"},
        {"game center fails", AuthProvider::gamecenter, false, false, false, false, AuthProvider::guest, "",
         "Auth token not received from apple gamecenter. Using guest login instead!"},
        {"stored sas is a guest login", AuthProvider::sas, false, false, false, false, AuthProvider::guest, "",
         "forceNewAccount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::SocialPlatform().LastAuthentificatedPlatform = c.stored;
        // All rows share one fixture, so the scripted services are set again for each row, or a
        // sign-in from one could carry into the next.
        social->Init(nullptr, nullptr);
        social->LoggedIn = c.socialLoggedIn;
        social->RefreshGivesToken = c.socialRefreshGivesToken;
        social->LoginAccepted = c.socialLoginAccepted;
        social->Token = {"fb-token", "fb-user"};
        gameServices->Authenticated = false;
        gameServices->AuthenticateSucceeds = c.servicesSucceed;
        gameServices->Codes = {"auth-code"};
        testing::LogCapture log;
        const GameserverLoginData data = Login();
        EXPECT_EQ(data.TokenType, c.expectedType);
        if (c.expectedToken.empty()) {
            // The first fallback creates the guest id and later rows reuse it, so it is read back
            // after the login rather than fixed in the table.
            EXPECT_EQ(data.Token, StoredGuestId());
        } else {
            EXPECT_EQ(data.Token, c.expectedToken);
        }
        EXPECT_TRUE(log.AnyContains(c.expectedLine));
        // The codes and tokens must stay out of the log, whereas the user id may appear, as the
        // first row expects.
        EXPECT_FALSE(log.AnyContains("auth-code"));
        EXPECT_FALSE(log.AnyContains("fb-token"));
        // A fallback keeps the stored provider.
        EXPECT_EQ(Game::SocialPlatform().LastAuthentificatedPlatform, c.stored);
    }
}

TEST_F(AuthenticationTest, AnalyticsSessionIdWhenAnalyticsIsOn) {
    analytics->Enabled = true;
    analytics->FixedSessionId = "analytics-session";
    EXPECT_EQ(Login().SessionId, "analytics-session");
}

TEST(WebGLLoginTokenTest, ParsesTheMiddlePartWithPadding) {
    // A middle part of length 6 ("{  }" unpadded) needs two '=' before it decodes.
    const auto empty = WebGLLoginToken::Parse("h.eyAgfQ.s");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->username.empty());

    // 28 bytes of claims: Base64 without its two '=' and in the URL alphabet.
    const std::string claims = R"({"username":"ann","iat":555})";
    std::string middle = engine::Base64::Encode(claims);
    while (!middle.empty() && middle.back() == '=') middle.pop_back();
    // Tokens use the URL alphabet, in which '-' and '_' stand for '+' and '/', so the parser has
    // to map them back before decoding.
    for (char& ch : middle) {
        if (ch == '+') ch = '-';
        if (ch == '/') ch = '_';
    }
    // 28 bytes encode to 40 characters with two '=', which leaves 38, and 38 % 4 is 2.
    ASSERT_EQ(middle.size() % 4, 2u);  // two '=' are needed
    const auto token = WebGLLoginToken::Parse("header." + middle + ".signature");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->username, "ann");
    EXPECT_EQ(token->iat, 555);
    // A claim that is absent leaves its field empty and does not make the token fail.
    EXPECT_TRUE(token->sub.empty());

    // Exactly three parts are required: none, two and four are refused, and so is a middle part
    // with characters outside the Base64 alphabet.
    EXPECT_FALSE(WebGLLoginToken::Parse(""));
    EXPECT_FALSE(WebGLLoginToken::Parse("a.b"));
    EXPECT_FALSE(WebGLLoginToken::Parse("a.b.c.d"));
    EXPECT_FALSE(WebGLLoginToken::Parse("a.!!!!.c"));
}

// The token comes from the page that started the client: its claims are outside input.
TEST(WebGLLoginTokenTest, DeeplyNestedClaimsAreRefused) {
    testing::LogCapture log;
    // The name stands before the nesting, so the parser has already passed it when it gives up;
    // the error must not quote it.
    const std::string claims =
        R"({"username":"ann-secret-name","x":)" + std::string(3000, '[') + std::string(3000, ']') + "}";
    EXPECT_FALSE(WebGLLoginToken::Parse("h." + engine::Base64::Encode(claims) + ".s"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "nested deeper than"));
    EXPECT_FALSE(log.AnyContains("ann-secret-name"));
}

// A number above the signed 64-bit range must not wrap into the 32-bit range on the way.
TEST(WebGLLoginTokenTest, TimesOutOfRangeStayZero) {
    // The first number is 2^64 - 1, which would become -1 as a signed 64-bit value; the second is
    // 2^64 - 2^31, which would become -2147483648, the lowest 32-bit value. Both would then look
    // in range.
    const std::string claims = R"({"iat":18446744073709551615,"exp":18446744071562067968,"username":"ann"})";
    const auto token = WebGLLoginToken::Parse("header." + engine::Base64::Encode(claims) + ".signature");
    ASSERT_TRUE(token);
    // A time out of range costs only its own field; the remaining claims are still read.
    EXPECT_EQ(token->username, "ann");
    EXPECT_EQ(token->iat, 0);
    EXPECT_EQ(token->exp, 0);
}

TEST(AuthenticationTokenTest, GenerateTokenIsUpperHexOfTheGivenSize) {
    const std::string token = AuthenticationProxy::GenerateToken(8);
    // Each of the 8 bytes gives two hex digits.
    ASSERT_EQ(token.size(), 16u);
    EXPECT_EQ(token.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_NE(AuthenticationProxy::GenerateGuestToken(), AuthenticationProxy::GenerateGuestToken());
}

// Adds nothing to the fixture; it only groups these tests under a name of their own.
class SocialPlatformConnectTest : public AuthenticationTest {};

TEST_F(SocialPlatformConnectTest, StoredProviderIsReadByExactMemberName) {
    // Matching is case-sensitive and takes names only, so "Facebook" and "7" fall back to guest
    // just as a missing entry does.
    struct Case {
        std::optional<std::string> stored;
        AuthProvider expected;
        bool defaultLine;
    };
    const Case cases[] = {
        {std::nullopt, AuthProvider::guest, true},
        {"facebook", AuthProvider::facebook, false},
        {"googleplaygames", AuthProvider::googleplaygames, false},
        {"Facebook", AuthProvider::guest, true},
        {"7", AuthProvider::guest, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<none>"));
        // Clears the entry of the previous row, which the row without a stored value depends on.
        engine::Preferences::DeleteAll();
        if (c.stored) engine::Preferences::SetString(PreferenceKeys::SocialPlatform, *c.stored);
        testing::LogCapture log;
        SocialPlatformConnect connect;
        // No row expects sas, so a load that left the member untouched would fail in each of them.
        connect.LastAuthentificatedPlatform = AuthProvider::sas;
        connect.LoadAuthenticationPreference();
        EXPECT_EQ(connect.LastAuthentificatedPlatform, c.expected);
        // Compared in both directions: the line must appear on a fallback and must be absent when
        // the name was recognised.
        EXPECT_EQ(log.AnyContains("Could not parse player prefs key for authentication; defaulting to 'guest'..."),
                  c.defaultLine);
    }
    SocialPlatformConnect connect;
    // Setting the platform changes the member and also saves its name, in the spelling that
    // loading accepts.
    connect.SetAuthenticationPlatform(AuthProvider::gamecenter);
    EXPECT_EQ(engine::Preferences::GetString(PreferenceKeys::SocialPlatform), "gamecenter");
    EXPECT_EQ(connect.LastAuthentificatedPlatform, AuthProvider::gamecenter);
}

// A player who is already signed in gets a code at once. Otherwise the services are activated
// first, and a failed sign-in still calls back, with no code.
TEST_F(SocialPlatformConnectTest, AlreadySignedInSkipsTheConfiguration) {
    gameServices->Authenticated = true;
    gameServices->Codes = {"code-1"};
    std::optional<std::string> code;
    SocialPlatformConnect connect;
    connect.Login([&](std::optional<std::string> c) { code = c; });
    EXPECT_EQ(code, "code-1");
    EXPECT_EQ(gameServices->ActivateCalls, 0);
    EXPECT_EQ(gameServices->AuthenticateCalls, 0);
    EXPECT_EQ(gameServices->CodeRequests, 1);

    gameServices->Authenticated = false;
    gameServices->AuthenticateSucceeds = false;
    testing::LogCapture log;
    connect.Login([&](std::optional<std::string> c) { code = c; });
    // The variable still held "code-1" from the first login, so its being empty shows that the
    // callback ran and passed nothing.
    EXPECT_FALSE(code);
    EXPECT_EQ(gameServices->ActivateCalls, 1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Social Authentification failed with error: "));
    // In UTF-8 the text is the three bytes 68 C3 A9, which fill four Base64 characters without
    // padding; the accented letter counts as two bytes.
    EXPECT_EQ(SocialPlatformConnect::Base64Encode("hé"), "aMOp");
}

}  // namespace
}  // namespace tolvan
