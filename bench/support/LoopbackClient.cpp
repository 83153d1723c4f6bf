/*
 * Connects a client to a game server in the same process and counts what the dispatcher delivers.
 * The constructor puts the handlers and the network poll in place before it connects, then turns
 * frames until both ends see the connection.
 */
#include "support/LoopbackClient.h"

#include <time.h>

#include <chrono>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/time/Clock.h"
#include "net/dispatch/ModuleHold.h"
#include "net/transport/NetworkPoll.h"
#include "platform/IoService.h"
#include "protocol/TimeResponseModule.h"

namespace tolvan::bench {

using namespace std::chrono_literals;

// Time the thread spends blocked, or that other threads use, is not counted.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

LoopbackClient::LoopbackClient() : player(std::make_shared<engine::RealClock>()) {
    ModuleHold::Release();
    Game::IsSceneLoaded().Set();
    NetworkPoll::Install(player);
    dispatcher = std::make_shared<TolvanDispatcher>();
    dispatcher->AddSystemMessageHandler<protocol::TimeResponseModule>([this](const protocol::TimeResponseModule& m) {
        checksum += m.serverTime;
        ++received;
    });
    // Object modules end here as a count and a sum.
    TolvanDispatcher::ObjectViews().Dispatch = [this](const protocol::IModule&, std::int32_t objId) {
        checksum += objId;
        ++received;
    };
    // No wait pump: the server's waits never poll the client's I/O, so a benchmark may wait
    // for requests on a server thread of its own while this thread runs the client.
    server = std::make_unique<testserver::GameServer>();
    connection = std::make_unique<ServerConnection>();
    connection->InitializeNetworkLayer(NetworkLayerTypes::WebSocket);
    connection->Connect(server->WebSocketUrl(), 0, GameserverLoginData::CreateBearerData("bench"));
    player.AddPhaseCallback(engine::FramePhase::Update, [this] { connection->Update(); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!(peer && connection->IsConnected()) && std::chrono::steady_clock::now() < deadline) {
        player.Frame();
        // The predicate never holds, so the client's I/O gets the whole millisecond between frames
        // to finish the handshake.
        platform::IoService::Main().PollUntil([] { return false; }, 1ms);
        if (!peer) peer = server->WaitForConnection(0ms);
    }
    connection->IsConnecting = false;
    // Running into the five-second deadline does not throw; it leaves ok false, so a benchmark
    // must look at ok first.
    ok = peer && connection->IsConnected();
}

}  // namespace tolvan::bench
