/*
 * Runs the WebSocket and TCP endpoints behind one frame handler and hands out their connections.
 * The handler sees a frame before the connection's queue does: it answers time requests and pings
 * itself and lets everything else through. Settings and the record of answered requests live in a
 * shared State under one mutex, because the handler runs on the server's thread while callers use
 * their own. Each answered request wakes the callers blocked in WaitForAnswered.
 */
#include "testserver/game/GameServer.h"

#include <atomic>
#include <chrono>

#include "protocol/ModuleCodec.h"
#include "protocol/PingPongModule.h"
#include "protocol/TimeRequestModule.h"
#include "protocol/TimeResponseModule.h"

namespace tolvan::testserver {

struct GameServer::State {
    explicit State(Pump pump) : waiter(std::move(pump)) {}

    Waiter waiter;
    // Guards timeAnswer, autoAnswer and answered.
    mutable std::mutex mutex;
    std::condition_variable changed;
    TimeAnswer timeAnswer;
    bool autoAnswer = true;
    std::vector<std::shared_ptr<const protocol::IModule>> answered;

    // Server thread: answers what the server answers itself; true keeps the frame out of
    // the connection's queue.
    bool OnFrame(Peer& peer, const Frame& frame) {
        {
            std::lock_guard lock(mutex);
            // With answering off, even time requests and pings reach the connection's queue, where
            // WaitForModule finds them.
            if (!autoAnswer) return false;
        }
        protocol::DecodeResult result = protocol::tryDecodeModule(frame);
        if (!result.ok()) return false;
        std::unique_ptr<protocol::IModule> answer;
        if (const auto* request = protocol::moduleCast<protocol::TimeRequestModule>(result.module.get())) {
            TimeAnswer clock;
            {
                std::lock_guard lock(mutex);
                // The callback is copied so that it runs without the lock; it may then call back
                // into the server, for example SetTimeAnswer, without a deadlock.
                clock = timeAnswer;
            }
            // With no callback set, the answer is the system clock in milliseconds since the Unix
            // epoch.
            const std::int64_t serverTime = clock ? clock(request->clientTime)
                                                  : std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        std::chrono::system_clock::now().time_since_epoch())
                                                        .count();
            answer = std::make_unique<protocol::TimeResponseModule>(request->clientTime, serverTime);
        } else if (const auto* ping = protocol::moduleCast<protocol::PingPongModule>(result.module.get())) {
            // A PONG from the client is not answered and goes on to the queue; answering it could
            // set off an endless exchange.
            if (ping->type != protocol::PingPongModule::Type::PING) return false;
            answer = std::make_unique<protocol::PingPongModule>(protocol::PingPongModule::Type::PONG);
        } else {
            return false;
        }
        // Sent before it is recorded, so once WaitForAnswered sees the request, the answer has
        // already been handed to the peer.
        peer.Send(protocol::encodeModule(*answer));
        {
            std::lock_guard lock(mutex);
            answered.emplace_back(std::move(result.module));
        }
        changed.notify_all();
        return true;
    }

    // The caller must hold the mutex. Derived classes count as well.
    std::size_t CountLocked(const protocol::ClassInfo& info) const {
        std::size_t n = 0;
        for (const auto& m : answered) n += m->getClassInfo().isA(info) ? 1 : 0;
        return n;
    }
};

GameServer::GameServer(GameServerOptions options) : state(std::make_shared<State>(options.WebSocket.WaitPump)) {
    // The handler holds State weakly, so it doesn't keep it alive: a frame that comes after the
    // server is destroyed finds no State and is left unhandled. During a call, the locked pointer
    // keeps State in place.
    FrameHandler handler = [weak = std::weak_ptr<State>(state)](Peer& peer, const Frame& frame) {
        auto s = weak.lock();
        return s && s->OnFrame(peer, frame);
    };
    if (options.EnableWebSocket) {
        webSocket = std::make_unique<WebSocketEndpoint>(options.WebSocket);
        webSocket->SetFrameHandler(handler);
    }
    if (options.EnableTcp) {
        ServerOptions tcpOptions;
        tcpOptions.Port = options.TcpPort;
        // TCP waits use the same pump as WebSocket waits, and so does the waiter in State.
        tcpOptions.WaitPump = options.WebSocket.WaitPump;
        tcp = std::make_unique<TcpEndpoint>(tcpOptions);
        tcp->SetFrameHandler(handler);
    }
}

GameServer::~GameServer() = default;

std::string GameServer::WebSocketUrl(const std::string& path) const {
    return webSocket ? webSocket->Url(path) : std::string();
}

// 0 means that TCP is not enabled.
std::uint16_t GameServer::TcpPort() const { return tcp ? tcp->Port() : 0; }

std::shared_ptr<GameConnection> GameServer::WaitForConnection(std::chrono::milliseconds timeout) {
    // A disabled endpoint gives nullptr at once instead of using up the timeout.
    if (!webSocket) return nullptr;
    auto peer = webSocket->WaitForConnection(timeout);
    return peer ? std::make_shared<GameConnection>(std::move(peer)) : nullptr;
}

std::shared_ptr<GameConnection> GameServer::WaitForTcpConnection(std::chrono::milliseconds timeout) {
    if (!tcp) return nullptr;
    auto peer = tcp->WaitForConnection(timeout);
    return peer ? std::make_shared<GameConnection>(std::move(peer)) : nullptr;
}

// Takes effect from the next time request; an empty function brings back the system clock.
void GameServer::SetTimeAnswer(TimeAnswer answer) {
    std::lock_guard lock(state->mutex);
    state->timeAnswer = std::move(answer);
}

// Frames queued while answering was off are not answered later when it is turned on.
void GameServer::SetAutoAnswer(bool enabled) {
    std::lock_guard lock(state->mutex);
    state->autoAnswer = enabled;
}

std::vector<std::shared_ptr<const protocol::IModule>> GameServer::Answered() const {
    std::lock_guard lock(state->mutex);
    // Copies the list under the lock; the modules themselves are shared, not copied.
    return state->answered;
}

std::size_t GameServer::AnsweredCount(const protocol::ClassInfo& info) const {
    std::lock_guard lock(state->mutex);
    return state->CountLocked(info);
}

bool GameServer::WaitForAnswered(const protocol::ClassInfo& info, std::size_t count,
                                 std::chrono::milliseconds timeout) {
    std::unique_lock lock(state->mutex);
    // The count covers all requests since the server started, not since this call. To wait for one
    // more after 3 were answered, pass 4. The predicate runs with the lock held, as CountLocked
    // needs.
    return state->waiter.Wait(
        lock, state->changed, [&] { return state->CountLocked(info) >= count; }, timeout);
}

}  // namespace tolvan::testserver
