// The loopback game server as a program: WebSocket (plain or TLS), raw TCP and HTTP
// endpoints on 127.0.0.1. Prints the bound ports, one "name port" line each, then serves
// until SIGINT or SIGTERM.

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/PingPongModule.h"
#include "testserver/game/GameServer.h"
#include "testserver/game/GameWorld.h"
#include "testserver/login/LoginService.h"
#include "testserver/net/ContentServer.h"
#include "testserver/net/HttpEndpoint.h"
#include "testserver/scenario/NewPlayerScenario.h"

namespace {

// The handler only sets this flag, since a signal handler may portably write little more than a
// volatile sig_atomic_t. The main loop polls it once per pass and then leaves normally, so the
// destructors of the servers and sessions run.
volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int) { stopSignal = 1; }

constexpr const char* Usage =
    "usage: tolvan-testserver [--ws-port N] [--tcp-port N] [--http-port N] [--tls CERT KEY] [--scenario FILE] [--seed N]\n"
    "       [--level N]\n"
    "  --ws-port N     WebSocket game endpoint (default 0: a free port)\n"
    "  --tcp-port N    raw TCP game endpoint (default 0: a free port)\n"
    "  --http-port N   HTTP endpoint (default 0: a free port)\n"
    "  --tls CERT KEY  serve the WebSocket and HTTP endpoints over TLS with these PEM files\n"
    "  --protocol-hash H  the protocol hash \"/status\" reports (default empty)\n"
    "  --version-code N   the version code \"/status\" reports (default 0)\n"
    "  --farm-size N      objects on the new player's farm, the farmer included (default 240)\n"
    "  --scenario FILE    the new player's farm and house as JSON (default testserver/content/new-player.json)\n"
    "  --first-login      the player has no character yet: it creates and names one first\n"
    "  --developer        the player's account is a developer's: the server carries out its cheats\n"
    "  --level N          the player starts at level N of its experience curve (default: the scenario's)\n"
    "  --visit-scene-group N  once it holds the assets, the player is taken to this scene group\n"
    "  --seed N           the seed of the server's choices: one seed, one session (default 1)\n"
    "  --bundles DIR      the content server's bundle files (default: bundles beside the executable)\n"
    "  --fault NAME       a content-server fault: 404, 500, truncated, wrong-crc, slow, no-answer,\n"
    "                     empty-index, hostile-names, ref-chain, garbage-bundle, oversized-index,\n"
    "                     malformed-entry\n"
    "Every endpoint listens on 127.0.0.1 only.\n";

// Carries a command-line mistake to main, which prints it with the usage and exits with 2. It does
// not derive from std::exception, so handlers for that type let it through.
struct UsageError {
    std::string message;
};

// Takes the argument after an option, null when the command line ended there. stoul stops at the
// first character that is no digit, so the count it used is compared with the length: "80x" uses 2
// of 3 and is refused. "-1" wraps to a huge number and fails the range check; 0 passes, as the
// request for a free port.
std::uint16_t ParsePort(const std::string& option, const char* text) {
    if (text == nullptr) throw UsageError{option + " needs a port number"};
    const std::string value = text;
    std::size_t used = 0;
    unsigned long port = 0;
    try {
        port = std::stoul(value, &used);
    } catch (const std::exception&) {
        throw UsageError{option + " needs a port number, not \"" + value + "\""};
    }
    if (used != value.size() || port > 65535) throw UsageError{option + " needs a port from 0 to 65535"};
    return static_cast<std::uint16_t>(port);
}

}  // namespace

// Parses the options, starts the world and its endpoints, then drives the sessions from one loop
// until a signal. The exit code is 0 after a signal or --help, 2 for a command-line mistake and 1
// for an exception while the servers are set up or run.
int main(int argc, char** argv) {
    using namespace tolvan::testserver;
    GameServerOptions game;
    ServerOptions http;
    StatusSettings status;
    int farmSize = NewPlayerScenario::kDefaultFarmSize;
    // When argv[0] has no directory part its parent is empty, and the folder is then "bundles" in
    // the working directory.
    std::filesystem::path bundleFolder = std::filesystem::path(argv[0]).parent_path() / "bundles";
    ContentFault contentFault = ContentFault::None;
    GameWorldOptions worldOptions;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            // Null after the last argument, so an option that takes a value has to check it before
            // use. It also has to step i past the value, or the next pass would read the value as
            // an option.
            const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
            if (arg == "-h" || arg == "--help") {
                std::cout << Usage;
                return 0;
            } else if (arg == "--ws-port") {
                game.WebSocket.Port = ParsePort(arg, next);
                ++i;
            } else if (arg == "--tcp-port") {
                game.TcpPort = ParsePort(arg, next);
                ++i;
            } else if (arg == "--http-port") {
                http.Port = ParsePort(arg, next);
                ++i;
            } else if (arg == "--tls") {
                // Two values follow, so index i + 2 must exist: with argc 4 and --tls at index 1,
                // 3 >= 4 is false and both files are there.
                if (i + 2 >= argc) throw UsageError{"--tls needs a certificate file and a key file"};
                // WebSocket and HTTP share one certificate and key; the raw TCP endpoint is given
                // none.
                game.WebSocket.Tls = http.Tls = true;
                game.WebSocket.CertFile = http.CertFile = argv[i + 1];
                game.WebSocket.KeyFile = http.KeyFile = argv[i + 2];
                i += 2;
            } else if (arg == "--protocol-hash") {
                if (next == nullptr) throw UsageError{"--protocol-hash needs a value"};
                status.ProtocolHash = next;
                ++i;
            } else if (arg == "--version-code") {
                if (next == nullptr) throw UsageError{"--version-code needs a number"};
                try {
                    status.VersionCode = std::stoi(next);
                } catch (const std::exception&) {
                    throw UsageError{"--version-code needs a number"};
                }
                ++i;
            } else if (arg == "--farm-size") {
                if (next == nullptr) throw UsageError{"--farm-size needs a number"};
                try {
                    std::size_t used = 0;
                    farmSize = std::stoi(next, &used);
                    // The empty UsageError only jumps to the catch below, so trailing text, a
                    // number out of range and stoi's own exceptions all end in the same message.
                    if (used != std::string(next).size() || farmSize < 1 || farmSize > 1000000) throw UsageError{};
                } catch (...) {
                    throw UsageError{"--farm-size needs a number from 1 to 1000000"};
                }
                ++i;
            } else if (arg == "--first-login") {
                worldOptions.FirstLogin = true;
            } else if (arg == "--developer") {
                worldOptions.DeveloperAccount = true;
            } else if (arg == "--visit-scene-group") {
                if (next == nullptr) throw UsageError{"--visit-scene-group needs a scene group id"};
                try {
                    std::size_t used = 0;
                    worldOptions.VisitSceneGroup = std::stoi(next, &used);
                    // The option is stored before it is checked; a refused value leaves main
                    // before worldOptions is used.
                    if (used != std::string(next).size() || worldOptions.VisitSceneGroup <= 0) throw UsageError{};
                } catch (...) {
                    throw UsageError{"--visit-scene-group needs a positive scene group id"};
                }
                ++i;
            } else if (arg == "--scenario") {
                if (next == nullptr) throw UsageError{"--scenario needs a file"};
                worldOptions.ScenarioFile = next;
                ++i;
            } else if (arg == "--level") {
                if (next == nullptr) throw UsageError{"--level needs a number"};
                try {
                    std::size_t used = 0;
                    worldOptions.StartLevel = std::stoi(next, &used);
                    if (used != std::string(next).size() || *worldOptions.StartLevel < 1) throw UsageError{};
                } catch (...) {
                    throw UsageError{"--level needs a level from 1"};
                }
                ++i;
            } else if (arg == "--seed") {
                if (next == nullptr) throw UsageError{"--seed needs a number"};
                try {
                    std::size_t used = 0;
                    worldOptions.Seed = std::stoull(next, &used);
                    if (used != std::string(next).size()) throw UsageError{};
                } catch (...) {
                    throw UsageError{"--seed needs a non-negative number"};
                }
                ++i;
            } else if (arg == "--bundles") {
                if (next == nullptr) throw UsageError{"--bundles needs a folder"};
                bundleFolder = next;
                ++i;
            } else if (arg == "--fault") {
                const auto fault = next == nullptr ? std::nullopt : ParseContentFault(next);
                // A missing name and an unknown one both arrive here as nullopt.
                if (!fault) throw UsageError{"--fault needs a known fault name"};
                contentFault = *fault;
                ++i;
            } else {
                throw UsageError{"unknown option \"" + arg + "\""};
            }
        }
    } catch (const UsageError& e) {
        std::cerr << "tolvan-testserver: " << e.message << "\n" << Usage;
        return 2;
    }

    // Installed before the endpoints are created, so a signal during start-up is remembered and
    // the loop below ends before its first pass.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    try {
        // Locals are destroyed in reverse order, so what others are given comes first: the world
        // before the server and the sessions, the HTTP endpoint before the content server.
        GameWorld world(worldOptions);
        // The rules' lines; scripts/play shows them as the server's.
        world.Log().SetSink([](const std::string& line) { std::cout << line << std::endl; });
        GameServer server(game);
        world.ServeTimeOn(server);
        HttpEndpoint httpEndpoint(http);
        LoginService::ServeStatus(httpEndpoint, status);
        ContentServer content(httpEndpoint);
        std::cout << "content bundles " << content.AddFolder(bundleFolder) << std::endl;
        content.SetFault(contentFault);
        // An option of 0 means a free port, so the numbers are read back from the endpoints. endl
        // flushes, so a program reading through a pipe gets the lines while the server keeps
        // running.
        std::cout << "ws-port " << server.WebSocket()->Port() << "\n"
                  << "tcp-port " << server.TcpPort() << "\n"
                  << "http-port " << httpEndpoint.Port() << std::endl;
        // Each accepted login plays the new player's opening: the login answer, the asset
        // stage, the farm with its records and its sync; then the rules judge its requests
        // and the visitor walks the farm. Each farm lives a little once its opening went
        // out: updates after 3 s, then some removals after 6 s.
        // A first-login player has no farm until its character exists: the farm's life waits
        // for the creation and the shaping of its character, and its clock starts there.
        struct Session {
            // Held by pointer, so the scenario keeps its address when the vector grows or an erase
            // shifts the entries.
            std::unique_ptr<NewPlayerScenario> scenario;
            // The start of the farm's clock: the login time at first, set anew when the farm comes
            // to life.
            std::chrono::steady_clock::time_point opened;
            // 0 before the farm updates, 1 once they are sent, 2 once objects are removed; it
            // never goes back. The rewards have their own flag because they fall due between the
            // two steps.
            int phase = 0;
            bool rewardsSent = false;
            bool farmLive = false;
        };
        // Needs a player whose character exists and is shaped, which both callers check. It runs
        // once per session: the first caller has a new entry, the second tests farmLive. The clock
        // is set after the sends, so the timed steps count from their end.
        const auto bringFarmToLife = [&world](Session& entry) {
            NewPlayerScenario& session = *entry.scenario;
            std::cout << "opening sent: login answer, asset stage, farm scene 60001 with " << session.FarmSize()
                      << " objects, records, scene sync" << std::endl;
            session.SendVisitorWalk();
            session.SendHarvestDrop();
            std::cout << "resource drop " << world.Scenario().Drop().objId << " spawned" << std::endl;
            session.SendVisitorEmote();
            session.SendDailyLoginAndAchievements();
            std::cout << "daily login day and achievements sent" << std::endl;
            entry.opened = std::chrono::steady_clock::now();
            entry.farmLive = true;
        };
        std::vector<Session> sessions;
        std::size_t pings = 0;
        while (stopSignal == 0) {
            // The wait for TCP connections below is zero, so these 20 ms are what keeps an idle
            // loop from spinning. They also bound how finely the timed steps can fall due.
            while (auto connection = server.WaitForConnection(std::chrono::milliseconds(20))) {
                // Cut at '?' because the query carries the token. Without a '?' find gives npos
                // and the whole target is printed.
                std::cout << "connection " << connection->Target().substr(0, connection->Target().find('?'))
                          << std::endl;
                // The token itself is never printed.
                auto login = LoginService::ParseLoginQuery(connection->Target());
                if (!login) {
                    connection->Close(4001, "malformed login");
                    std::cout << "login refused: malformed login query" << std::endl;
                    continue;
                }
                std::cout << "login " << login->TokenType << " accepted" << std::endl;
                auto session = std::make_unique<NewPlayerScenario>(world, connection);
                session->SetFarmSize(farmSize);
                session->Start();
                // The move leaves the local `session` empty, so from here the scenario is reached
                // through sessions.back().
                sessions.push_back(Session{std::move(session), std::chrono::steady_clock::now()});
                // A player with a finished character gets the farm's life at once; for others the
                // session loop below repeats this test on each pass.
                if (const PlayerState& player = sessions.back().scenario->Session().Player();
                    player.CharacterCreated && !player.IsShapingCharacter())
                    bringFarmToLife(sessions.back());
            }
            // A zero wait takes what has already arrived without holding up the sessions. The
            // connection returned is not kept, only its arrival is printed.
            while (server.WaitForTcpConnection(std::chrono::milliseconds(0))) {
                std::cout << "tcp connection" << std::endl;
            }
            for (Session& entry : sessions) {
                // These names are references into entry, so writes to phase and rewardsSent last
                // beyond this pass, and `opened` shows the new start as soon as bringFarmToLife
                // has set it.
                auto& [session, opened, phase, rewardsSent, farmLive] = entry;
                if (const PlayerState& player = session->Session().Player();
                    !farmLive && player.CharacterCreated && !player.IsShapingCharacter())
                    bringFarmToLife(entry);
                // Counted from the farm's start, not the login: if the character is finished 40 s
                // after login, the updates fall due at about 43 s, the rewards at 44 s and the
                // removals at 46 s.
                const auto age = std::chrono::steady_clock::now() - opened;
                if (farmLive && !rewardsSent && age >= std::chrono::seconds(4)) {
                    session->SendRewardLevelUpAndAnnouncement();
                    std::cout << "reward, level-up and announcement sent" << std::endl;
                    rewardsSent = true;
                }
                // At most one phase step per pass: after a stall of 7 s the updates go out now and
                // the removals on the next pass. The second branch needs no farmLive test, since
                // phase reaches 1 only on a live farm.
                if (farmLive && phase == 0 && age >= std::chrono::seconds(3)) {
                    session->SendFarmUpdates();
                    std::cout << "farm updates sent" << std::endl;
                    phase = 1;
                } else if (phase == 1 && age >= std::chrono::seconds(6)) {
                    std::cout << "farm objects removed: " << session->RemoveFarmObjects(10) << std::endl;
                    phase = 2;
                }
                // The length before Pump marks where the new messages begin, so each is printed
                // once: growing from 12 to 14 prints entries 12 and 13.
                const std::size_t before = session->Received().size();
                session->Pump();
                for (std::size_t i = before; i < session->Received().size(); ++i)
                    std::cout << "received " << session->Received()[i] << std::endl;
                session->Update();
            }
            // The server answers keep-alive pings itself; say so, so an idle client shows it is alive.
            const std::size_t answeredPings = server.AnsweredCount(tolvan::protocol::PingPongModule::kInfo);
            // The count is a running total for the whole server, not for one session, and `pings`
            // is how much of it has been printed: at 5 printed and 7 answered, two lines follow.
            for (; pings < answeredPings; ++pings) std::cout << "keep-alive ping answered" << std::endl;
            // Done after the loop over the sessions, because erasing inside it would invalidate
            // its iterators; a closed session thus still gets this pass's Pump, and what that
            // brings is printed. The predicate may print because erase_if calls it exactly once
            // per entry. Erasing an entry destroys its scenario.
            std::erase_if(sessions, [](const Session& session) {
                if (!session.scenario->Connection().IsClosed()) return false;
                std::cout << "connection closed" << std::endl;
                return true;
            });
        }
    } catch (const std::exception& e) {
        // A standard exception from any one session also ends here, so it stops the whole server
        // and not just that session.
        std::cerr << "tolvan-testserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
