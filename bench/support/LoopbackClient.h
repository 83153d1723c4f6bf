#pragma once

// The client connected over a WebSocket to an in-process loopback game server, for the
// benchmarks of the connection and of the server: its frame loop (network poll, then the
// connection's pump) decodes what arrives and hands it through the dispatcher; every
// object module and every time answer adds one to `received`.

#include <cstdint>
#include <memory>

#include "engine/time/Player.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "net/transport/ServerConnection.h"
#include "testserver/game/GameServer.h"

namespace tolvan::bench {

// The calling thread's CPU time in seconds.
double ThreadCpuSeconds();

struct LoopbackClient {
    LoopbackClient();

    // One frame of the client's loop.
    void Frame() { player.Frame(); }

    engine::Player player;
    std::shared_ptr<TolvanDispatcher> dispatcher;
    std::unique_ptr<testserver::GameServer> server;
    std::unique_ptr<ServerConnection> connection;
    std::shared_ptr<testserver::GameConnection> peer;
    std::uint64_t received = 0;
    std::int64_t checksum = 0;
    bool ok = false;
};

}  // namespace tolvan::bench
