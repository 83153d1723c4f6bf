// The login flow against the loopback test server: status endpoint, WebSocket login, the
// login answer, losses and reconnects. Real sockets; the client's frames on a manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/LoginScene.h"
#include "core/Game.h"
#include "engine/app/Application.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/ui/Text.h"
#include "net/ISessionTracking.h"
#include "net/login/AuthenticationProxy.h"
#include "net/login/ILoginFlow.h"
#include "net/login/SocialPlatformConnect.h"
#include "net/config/GameServerConfig.h"
#include "net/dispatch/ModuleHold.h"
#include "net/transport/NetworkPoll.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "net/transport/WebSocketNetworkLayer.h"
#include "platform/IoService.h"
#include "platform/Permissions.h"
#include "platform/SystemBrowser.h"
#include "protocol/DisconnectModule.h"
#include "protocol/LoginResponseModule.h"
#include "support/LogCapture.h"
#include "support/RecordingSessionTracking.h"
#include "support/ScopedPort.h"
#include "support/TempFolder.h"
#include "testserver/game/GameServer.h"
#include "testserver/net/HttpEndpoint.h"

namespace tolvan {
namespace {

using namespace std::chrono_literals;
using engine::LogType;
using testserver::GameConnection;
using testserver::GameServer;
using testserver::GameServerOptions;
using testserver::HttpAnswer;
using testserver::HttpEndpoint;

// Each test builds the login scene against a real WebSocket game server and a real HTTP status
// endpoint, then steps frames by hand until the client reaches the state in question. Game time
// comes from a manual clock while the sockets run in real time: waits for the network repeat
// frames under a real deadline, waits for timers move the clock in fixed steps. The environment
// file holds the ports of this run, so it has to be written before the scene starts. Several tests
// read the number of status requests as the number of connection attempts. The fixture replaces
// process-wide stores and settings and resets them when a test ends.
constexpr const char* kHash = "hash-1";

// The client's own version code is 5, from the content folder. An answer of 5 lets it connect, 4
// makes the client the newer side and leads to the redirect, and a hash other than kHash brings up
// the mismatch screen.
std::string StatusBody(const std::string& hash, int versionCode) {
    return nlohmann::json{{"build_name", "test"}, {"protocol_hash", hash}, {"version_code", versionCode}}.dump();
}

class LoginFlowTest : public ::testing::Test {
protected:
    LoginFlowTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        engine::Resources::SetContentRoot(folder.Path());
        // The file ends in a newline and the hash in the status body does not, so the tests that
        // connect also need the client to leave the line end out of the comparison.
        folder.Write("Config/ProtocolVersion.txt", std::string(kHash) + "\n");
        folder.Write("Config/GameVersionCode.txt", "5");
        // Stores built without a file name take the place of the process-wide ones, so a guest id
        // made by one test does not reach the next. The last test swaps them for stores on disk.
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        engine::CredentialStore::UseDefault(std::make_unique<engine::CredentialStore>());
        platform::Permissions::Use(nullptr);
        AuthenticationProxy::ResetStatics();
        GameServerConfig::Reset();
        ModuleHold::Release();
        NetworkPoll::Install(player);

        GameServerOptions options;
        // The client's sockets progress only when the main I/O service is polled. Without this
        // pump a blocking wait of the server would hold up the very client it waits for.
        options.WebSocket.WaitPump = [] { platform::IoService::Main().Poll(); };
        options.EnableTcp = false;
        server = std::make_unique<GameServer>(options);
        status.SetRoute("/status", {200, "", "application/json", StatusBody(kHash, 5)});
        // This comes after the server is created, because it reads the server's WebSocket port and
        // the port of the status endpoint.
        WriteEnvironment();

        dispatcher = std::make_shared<TolvanDispatcher>();
        // What the login and disconnect handlers of the system messages do.
        dispatcher->AddSystemMessageHandler<protocol::LoginResponseModule>([](const protocol::LoginResponseModule& m) {
            // An Enqueued answer passes through here without effect, which the test of the missing
            // login answer relies on. The instance is checked because a message can arrive when no
            // login scene exists.
            if (m.state == protocol::LoginState::Success && LoginScript::Instance())
                LoginScript::Instance()->OnLoginSuccess();
        });
        dispatcher->AddSystemMessageHandler<protocol::DisconnectModule>([](const protocol::DisconnectModule& m) {
            // Only these two reasons turn the automatic attempts off; after a disconnect for
            // another reason the client keeps trying by itself.
            if ((m.reason == protocol::DisconnectReason::Timeout ||
                 m.reason == protocol::DisconnectReason::DuplicateConnection) &&
                LoginScript::Instance())
                LoginScript::Instance()->AutoReconnectEnabled = false;
        });
    }

    // The scene goes first, while the stores, statics and settings its components may still use
    // are in place; the resets follow.
    ~LoginFlowTest() override {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
        engine::Resources::SetContentRoot({});
        engine::CredentialStore::UseDefault(nullptr);
        engine::Preferences::UseStore(nullptr);
        engine::Paths::SetDataRoot({});
        platform::Permissions::Use(nullptr);
        platform::SystemBrowser::Use(nullptr);
        AuthenticationProxy::ResetStatics();
        GameServerConfig::Reset();
        // One test shortens the close timeout in these shared defaults, and the mismatch test
        // leaves a quit request in the application. Both would carry over into later tests.
        WebSocketNetworkLayer::DefaultSettings() = {};
        engine::Application::Reset();
    }

    // Builds the content from the defaults on each call, so extras of an earlier call do not carry
    // over. A key in `extra` replaces the default of the same name or is added:
    // {"AuthenticationToken": ...} adds one key, while a "Port" would replace the server's.
    void WriteEnvironment(nlohmann::json extra = nlohmann::json::object()) {
        // The game host is given as a name and the authentication host as an address: the guest
        // test expects the client to log that it changes 'localhost' to 127.0.0.1.
        nlohmann::json environment{{"Environment", "Localhost"},
                                   {"NetworkLayer", "WebSocket"},
                                   {"GamePath", "/game"},
                                   {"Host", "localhost"},
                                   {"Port", server->WebSocket()->Port()},
                                   {"AuthenticationProtocol", "http"},
                                   {"AuthenticationHost", "127.0.0.1"},
                                   {"AuthenticationPort", status.Port()}};
        environment.update(extra);
        folder.Write("Config/Environment.json", environment.dump());
    }

    // Routes, environment, permissions and stores are set up before this call, since the flow
    // reads them once its frames run.
    void Start() { scene = LoginScene::Build(); }

    // One frame of `dt` game seconds, with the sockets polled.
    void Frame(double dt = 0.05) {
        // The clock moves before the frame, so a timer that falls due within `dt` fires in this
        // frame and not in the next.
        clock->Advance(dt);
        player.Frame();
        // The condition is never true, so this polls for the whole millisecond and gives the
        // sockets real time to deliver.
        platform::IoService::Main().PollUntil([] { return false; }, 1ms);
    }
    // Frames without advancing the clock until `done` (5 s of real time at most).
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < deadline) {
            // Game time stands still here. However long the network takes, the one-second
            // reconnect delay and the ten-second login timeout cannot run out during the wait.
            clock->Advance(0.0);
            player.Frame();
            if (done()) return true;
            platform::IoService::Main().PollUntil([] { return false; }, 1ms);
        }
        return false;
    }
    // `seconds` of game time in frames of 0.1 s, waiting for each status answer on the way.
    void Advance(double seconds) {
        // The margin absorbs rounding. Ten additions of 0.1 give 0.9999999999999999, which is
        // still below 1.0, so Advance(1.0) would run an eleventh frame without it and the tests
        // close to a timer's limit would be off by 0.1 s.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            Frame(0.1);
            // A status check started by this frame is finished before the clock moves on, so a
            // slow answer costs no game time and the request counts stay exact.
            FramesUntil([&] { return !scene.Login->IsStatusCheckRunning(); });
        }
    }

    // Returns null when no connection came. A login answer the client does not take up is a
    // non-fatal failure, because ASSERT macros need a function returning void; the connection is
    // returned even then.
    std::shared_ptr<GameConnection> LoggedIn() {
        auto connection = AwaitConnection();
        if (!connection) return nullptr;
        connection->Send(protocol::LoginResponseModule(7, protocol::LoginState::Success, "DE", "cfg", 0, 0));
        EXPECT_TRUE(FramesUntil([&] { return scene.Login->GotLoginResponse(); }));
        return connection;
    }
    // Asks the server without blocking, once per frame, because the client needs frames to finish
    // its status check and open the socket. The tests count on a connection being handed out once,
    // so a second call waits for the next attempt. Null after the five seconds of FramesUntil.
    std::shared_ptr<GameConnection> AwaitConnection() {
        std::shared_ptr<GameConnection> connection;
        FramesUntil([&] { return (connection = server->WaitForConnection(0ms)) != nullptr; });
        return connection;
    }

    std::string BarText() const { return scene.IntroScreen->loadingBarMessageText->text(); }
    bool ReconnectShown() const { return scene.ReconnectScreen->gameObject()->activeSelf(); }
    bool ReconnectButtonEnabled() const { return scene.ReconnectScreen->button->interactable(); }

    testing::TempFolder folder;
    std::shared_ptr<engine::ManualClock> clock;
    // Takes the clock in the constructor's initialiser list, and members are initialised in the
    // order they are declared, so `clock` has to stay above it.
    engine::Player player;
    HttpEndpoint status;
    std::unique_ptr<GameServer> server;
    std::shared_ptr<TolvanDispatcher> dispatcher;
    // Its members point at objects of the active scene. Once a test has destroyed the scene's
    // roots, Start has to fill this again before it is read.
    LoginScene scene;
};

TEST_F(LoginFlowTest, GuestLoginKeepsItsIdAcrossAttempts) {
    testing::LogCapture log;
    Start();
    auto first = LoggedIn();
    ASSERT_TRUE(first);
    const auto guestId = engine::CredentialStore::Default().Get(AuthenticationProxy::DeviceUniqueIdentifierPrefKey);
    ASSERT_TRUE(guestId);
    // rfind with position 0 tests for a prefix. It ends at "sessionId=", which leaves the value of
    // the session id open.
    EXPECT_EQ(first->Target().rfind("/game?token_type=guest&token=" + *guestId + "&sessionId=", 0), 0u)
        << first->Target();
    EXPECT_NE(first->Target().find("&lang=en"), std::string::npos);
    EXPECT_TRUE(log.AnyContains("Detected host 'localhost', changing to 127.0.0.1"));
    EXPECT_EQ(BarText(), "intro_screen.message.connecting 9%");
    EXPECT_FALSE(ReconnectShown());
    // The id doubles as the login token in the URL, so no captured log line may contain it.
    EXPECT_FALSE(log.AnyContains(*guestId));

    // The server drops the connection: a new attempt a second later, with the same id.
    first->Drop();
    ASSERT_TRUE(FramesUntil([&] { return ReconnectShown(); }));
    // The automatic attempt is due one second after the loss; eleven frames of 0.1 s pass that
    // point once, before a second one could be due.
    Advance(1.1);
    auto second = LoggedIn();
    ASSERT_TRUE(second);
    EXPECT_NE(second->Target().find("token=" + *guestId + "&"), std::string::npos);
    EXPECT_FALSE(ReconnectShown());
    // A successful login sets the count back. Otherwise separate losses over a long session would
    // add up and use up the automatic attempts.
    EXPECT_EQ(scene.Login->AutoReconnectTries(), 0);
}

TEST_F(LoginFlowTest, BearerTokenFromTheEnvironment) {
    WriteEnvironment({{"AuthenticationToken", "bear&er"}});
    Start();
    auto connection = AwaitConnection();
    ASSERT_TRUE(connection);
    // Compared as a whole: with a token from the environment the type is sas and no session id or
    // language follows. The '&' has to arrive as %26, or "er" would read as a parameter of its
    // own.
    EXPECT_EQ(connection->Target(), "/game?token_type=sas&token=bear%26er");
}

TEST_F(LoginFlowTest, ProtocolMismatchShowsTheMismatchScreenAndConnectsNowhere) {
    auto browser = std::make_unique<platform::ScriptedSystemBrowser>();
    // The raw pointer is kept because Use takes over the object; it stays valid until the
    // fixture's destructor installs null.
    auto* opened = browser.get();
    platform::SystemBrowser::Use(std::move(browser));
    status.SetRoute("/status", {200, "", "application/json", StatusBody("other-hash", 5)});
    Start();
    ASSERT_TRUE(FramesUntil([&] { return scene.ProtocolMismatchScreen->gameObject()->activeSelf(); }));
    // Two seconds would be enough for an automatic attempt after a loss. A mismatch schedules
    // none, hence the single status request below.
    Advance(2.0);
    EXPECT_FALSE(server->WaitForConnection(50ms));
    EXPECT_EQ(scene.Login->Connection(), nullptr);
    EXPECT_EQ(status.Requests().size(), 1u);
    scene.ProtocolMismatchScreen->button->onClick.Invoke();
    ASSERT_EQ(opened->Opened.size(), 1u);
    EXPECT_EQ(opened->Opened[0].rfind("market://details?id=", 0), 0u);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(LoginFlowTest, ClientNewerRedirectsOnceToTheAlternative) {
    struct Case {
        const char* name;
        bool alternative;
        int alternativeServerCode;
        bool connects;
    };
    // The main endpoint answers 4 to the client's 5 in these cases. With no alternative the client
    // warns and connects anyway. An alternative answering 5 is used. One answering 4 would
    // redirect again, so the client stops at the mismatch screen instead.
    const Case cases[] = {
        {"no alternative: go on", false, 0, true},
        {"alternative answers with an equal code", true, 5, true},
        {"alternative is older too: no second redirect", true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpEndpoint alternative;
        alternative.SetRoute("/status", {200, "", "application/json", StatusBody(kHash, c.alternativeServerCode)});
        status.SetRoute("/status", {200, "", "application/json", StatusBody(kHash, 4)});
        nlohmann::json extra = nlohmann::json::object();
        if (c.alternative) {
            // Both environments name the same game server, so a connection does not tell which one
            // was used; the request count of the alternative endpoint does.
            extra["AlternativeEnvironmentData"] = {{"NetworkLayer", "WebSocket"},
                                                   {"GamePath", "/game"},
                                                   {"Host", "127.0.0.1"},
                                                   {"Port", server->WebSocket()->Port()},
                                                   {"AuthenticationProtocol", "http"},
                                                   {"AuthenticationHost", "127.0.0.1"},
                                                   {"AuthenticationPort", alternative.Port()}};
        }
        WriteEnvironment(extra);
        testing::LogCapture log;
        Start();
        if (c.connects) {
            EXPECT_TRUE(AwaitConnection());
        } else {
            EXPECT_TRUE(FramesUntil([&] { return scene.ProtocolMismatchScreen->gameObject()->activeSelf(); }));
            EXPECT_FALSE(server->WaitForConnection(50ms));
        }
        EXPECT_EQ(alternative.Requests().size(), c.alternative ? 1u : 0u);
        EXPECT_EQ(scene.ProtocolMismatchScreen->gameObject()->activeSelf(), !c.connects);
        EXPECT_TRUE(scene.IntroScreen->stagingMarker->activeSelf());
        if (!c.alternative) {
            EXPECT_TRUE(log.Contains(LogType::Warning, "Client VersionCode newer, but no alternative is set up!"));
        }
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
        // Frame and not Advance: Advance reads scene.Login, which went with the roots destroyed
        // above.
        Frame();
    }
}

TEST_F(LoginFlowTest, StatusDownGivesThreeAutomaticAttemptsThenTheButton) {
    status.RemoveRoute("/status");
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ReconnectShown(); }));
    EXPECT_EQ(status.Requests().size(), 1u);
    // The checks at 0.9 s and 1.1 s enclose the one-second delay. By 3.3 s there are 4 requests,
    // the first attempt plus three automatic ones, and the following five seconds add none.
    Advance(0.9);
    EXPECT_EQ(status.Requests().size(), 1u);
    Advance(0.2);
    EXPECT_EQ(status.Requests().size(), 2u);
    Advance(2.2);
    EXPECT_EQ(status.Requests().size(), 4u);
    EXPECT_TRUE(ReconnectButtonEnabled());
    Advance(5.0);
    EXPECT_EQ(status.Requests().size(), 4u);

    scene.ReconnectScreen->button->onClick.Invoke();
    FramesUntil([&] { return !scene.Login->IsStatusCheckRunning(); });
    Advance(3.5);
    // 4 requests so far, 1 from the click and 3 automatic ones: pressing the button grants a new
    // set of three.
    EXPECT_EQ(status.Requests().size(), 8u);
    EXPECT_TRUE(ReconnectButtonEnabled());
}

TEST_F(LoginFlowTest, MissingLoginAnswerForcesAReconnectAfterTenSeconds) {
    struct Case {
        const char* name;
        bool sendEnqueued;
    };
    // An Enqueued answer does not count as the login answer, so both cases run into the same
    // timeout.
    for (const Case& c : {Case{"no answer", false}, Case{"enqueued", true}}) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        Start();
        auto connection = AwaitConnection();
        ASSERT_TRUE(connection);
        if (c.sendEnqueued)
            connection->Send(protocol::LoginResponseModule(7, protocol::LoginState::Enqueued, "", "", 0, 12));
        const std::size_t before = status.Requests().size();
        // 9.8 s and then 0.4 s more enclose the ten-second limit. `before` was read after the
        // connection came, so it already includes the status request of this attempt.
        Advance(9.8);
        EXPECT_EQ(status.Requests().size(), before);
        Advance(0.4);
        EXPECT_EQ(status.Requests().size(), before + 1);
        EXPECT_TRUE(log.Contains(LogType::Error, "Got no login response after 10 seconds! Forcing reconnect!"));
        EXPECT_TRUE(AwaitConnection());
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
        Frame();
    }
}

// After a protocol error the server neither answers the client's close frame nor drops the
// connection: the loss is found and the next attempt starts anyway.
TEST_F(LoginFlowTest, AProtocolErrorOfAServerThatThenHangsStartsAReconnect) {
    server->WebSocket()->SetDeaf(true);
    // Real time, not game time: the deaf server leaves the close frame unanswered, and this
    // timeout has to end the wait well within the five seconds of FramesUntil.
    WebSocketNetworkLayer::DefaultSettings().CloseTimeout = 300ms;
    testing::LogCapture log;
    Start();
    auto first = LoggedIn();
    ASSERT_TRUE(first);
    // A text frame that is not UTF-8.
    first->SendRaw(std::vector<std::uint8_t>{0x81, 0x02, 0xc3, 0x28});
    ASSERT_TRUE(FramesUntil([&] { return ReconnectShown(); }));
    EXPECT_TRUE(log.Contains(LogType::Error, "Connection to server has been lost"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Websocket Error: Protocol error: "));
    EXPECT_TRUE(log.AnyContains("not valid utf8"));
    EXPECT_FALSE(log.AnyContains("reset by peer"));
    Advance(1.1);
    EXPECT_TRUE(LoggedIn());
}

TEST_F(LoginFlowTest, DuplicateConnectionLeavesTheButtonWithoutAutomaticAttempts) {
    Start();
    auto connection = LoggedIn();
    ASSERT_TRUE(connection);
    const std::size_t before = status.Requests().size();
    connection->Send(protocol::DisconnectModule(protocol::DisconnectReason::DuplicateConnection));
    // The reason is sent ahead of the close, so the handler has switched the automatic attempts
    // off by the time the client notices the loss.
    connection->Close();
    ASSERT_TRUE(FramesUntil([&] { return ReconnectShown(); }));
    EXPECT_TRUE(ReconnectButtonEnabled());
    Advance(3.0);
    EXPECT_EQ(status.Requests().size(), before);
    scene.ReconnectScreen->button->onClick.Invoke();
    EXPECT_TRUE(LoggedIn());
}

// An account switch closes the connection on purpose and connects again 2 s later; the
// closed connection must not count as a loss with an automatic attempt of its own.
TEST_F(LoginFlowTest, ReconnectDelayedWaitsTwoSecondsWithoutAnAutomaticAttempt) {
    Start();
    auto connection = LoggedIn();
    ASSERT_TRUE(connection);
    const std::size_t before = status.Requests().size();
    scene.Login->ReconnectDelayed();
    Advance(1.5);
    EXPECT_FALSE(ReconnectShown());
    EXPECT_FALSE(scene.Login->IsAutoReconnectScheduled());
    EXPECT_EQ(status.Requests().size(), before);
    Advance(1.0);
    // Exactly one more request after 2.5 s. Had the deliberate close counted as a loss, an attempt
    // would already have shown at 1.5 s.
    EXPECT_EQ(status.Requests().size(), before + 1);
    EXPECT_TRUE(LoggedIn());
}

// Choosing the other account of a linked sign-in reconnects through the login flow while it
// runs, as ReconnectDelayed does; once the flow has gone the choice only logs that nothing
// reconnects.
TEST_F(LoginFlowTest, ChoosingTheOtherAccountReconnectsTheRunningFlow) {
    Start();
    auto connection = LoggedIn();
    ASSERT_TRUE(connection);
    EXPECT_EQ(ILoginFlow::Running(), scene.Login);
    const std::size_t before = status.Requests().size();
    Game::SocialPlatform().SelectOtherAccount(AuthProvider::guest);
    Advance(1.5);
    EXPECT_EQ(status.Requests().size(), before);
    Advance(1.0);
    EXPECT_EQ(status.Requests().size(), before + 1);
    EXPECT_TRUE(LoggedIn());

    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        engine::Object::DestroyImmediate(root);
    // Destroying the scene also takes the flow out of Running, which is how the account choice
    // finds out that nothing can reconnect.
    EXPECT_EQ(ILoginFlow::Running(), nullptr);
    testing::LogCapture log;
    Game::SocialPlatform().SelectOtherAccount(AuthProvider::guest);
    EXPECT_TRUE(log.Contains(LogType::Error, "No login flow to reconnect with"));
}

// The missing login answer of the first attempt goes to analytics; later ones do not.
TEST_F(LoginFlowTest, OnlyTheFirstMissingLoginAnswerIsReported) {
    testing::RecordingSessionTracking tracking;
    // Declared after `tracking`, so the port is taken down before the object it points to is
    // destroyed.
    testing::ScopedPort<ISessionTracking> installed(&tracking);
    Start();
    ASSERT_TRUE(AwaitConnection());
    Advance(10.2);
    EXPECT_EQ(tracking.exceptions, std::vector<std::string>{"FirstConnectionTimeoutBug"});
    ASSERT_TRUE(AwaitConnection());
    Advance(10.2);
    EXPECT_EQ(tracking.exceptions, std::vector<std::string>{"FirstConnectionTimeoutBug"});
}

// A new attempt replaces a status check that is still waiting; the late answer to the old
// one must not start an authentication of its own next to the new attempt's.
TEST_F(LoginFlowTest, TheAnswerToAReplacedStatusCheckStartsNothing) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> asked{0};
    status.SetHandler([&asked, released](const std::string&) -> std::optional<HttpAnswer> {
        // Only the first request blocks. Returning nullopt leaves the answer to the route set by
        // the fixture. If an assertion ends the test early, destroying the promise also makes the
        // future ready, so the handler does not wait forever.
        if (asked++ == 0) released.wait();
        return std::nullopt;
    });
    testing::LogCapture log;
    Start();
    ASSERT_TRUE(FramesUntil([&] { return status.Requests().size() == 1; }));
    scene.Login->Connect(false);
    release.set_value();
    // Both answers arrive before the next frame lets go of the replaced check.
    platform::IoService::Main().PollUntil([] { return false; }, 300ms);
    ASSERT_TRUE(LoggedIn());
    Advance(0.5);
    const auto started = log.Messages(engine::LogType::Log);
    // Two answers arrived, but one "match" line means that only the newer check went on to
    // authentication; the server must see no second connection either.
    EXPECT_EQ(std::count_if(started.begin(), started.end(),
                            [](const std::string& line) { return line.rfind("Protocol versions match", 0) == 0; }),
              1);
    EXPECT_FALSE(server->WaitForConnection(50ms));
}

TEST_F(LoginFlowTest, RefusedStoragePermissionWaitsForThePopup) {
    auto permissions = std::make_unique<platform::ScriptedPermissions>();
    auto* scripted = permissions.get();
    scripted->Refused.insert(platform::Permissions::WriteExternalStorage);
    platform::Permissions::Use(std::move(permissions));
    Start();
    ASSERT_TRUE(FramesUntil([&] { return scene.PermissionPopup->activeSelf(); }));
    engine::GameObject* popup = scene.PermissionPopup;
    Advance(1.0);
    EXPECT_TRUE(status.Requests().empty());

    // Finds the button by its place as the popup's third child, so reordering the popup's children
    // breaks this test.
    auto* button = popup->transform()->children().at(2)->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();  // still refused: the popup stays
    Advance(0.5);
    EXPECT_TRUE(status.Requests().empty());
    // The start showed the popup without asking the system; the one request comes from the click.
    EXPECT_EQ(scripted->Requests, 1);

    scripted->GrantOnRequest = true;
    button->onClick.Invoke();
    EXPECT_TRUE(AwaitConnection());
    EXPECT_EQ(status.Requests().size(), 1u);
}

TEST_F(LoginFlowTest, GuestIdLeftInThePreferencesGoesAtStartUpWithoutAServer) {
    // The data folder of a run killed after writing the credential store, before saving the
    // preferences: the id is in both.
    const std::string key = AuthenticationProxy::DeviceUniqueIdentifierPrefKey;
    const std::filesystem::path data = folder / "data";
    engine::PreferenceStore preferences(data / engine::Preferences::FileName);
    preferences.SetString(key, "id-left-behind-0001");
    ASSERT_TRUE(preferences.Save());
    ASSERT_TRUE(engine::CredentialStore(data / engine::CredentialStore::FileName).Set(key, "id-left-behind-0001"));
    engine::Paths::SetDataRoot(data);
    // The stores are dropped after the data root is set, so the ones the client uses next come
    // from the files written above.
    engine::Preferences::UseStore(nullptr);
    engine::CredentialStore::UseDefault(nullptr);

    status.RemoveRoute("/status");
    Start();
    ASSERT_TRUE(FramesUntil([&] { return ReconnectShown(); }));
    // No server answered, so the clean-up belongs to the start and not to a successful login. The
    // file itself is read, which shows that the preferences were saved, while the credential store
    // keeps the id.
    EXPECT_EQ(testing::TempFolder::Read(data / engine::Preferences::FileName).find("id-left-behind"),
              std::string::npos);
    EXPECT_EQ(engine::CredentialStore(data / engine::CredentialStore::FileName).Get(key), "id-left-behind-0001");
}

}  // namespace
}  // namespace tolvan
