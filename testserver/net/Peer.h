#pragma once

// One client connection as the test server sees it, for the WebSocket and the
// raw TCP endpoints alike. A test drives it from its own thread: every call is
// thread-safe, sends are carried out on the server thread in call order.
//
// Waiting: WaitFor... blocks the calling thread until the event or the
// time-out. When the client under test is polled on the same thread, the
// endpoint is given a pump (ServerOptions::Pump, e.g. polling the client's
// I/O context) that the wait calls in between, so the client keeps going.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolvan::testserver {

using Frame = std::vector<std::uint8_t>;
using Pump = std::function<void()>;

class ServerThread;
class Peer;

// Runs on the server thread for every frame a peer receives; returning true
// keeps the frame out of the peer's queue (it was answered already).
using FrameHandler = std::function<bool(Peer& peer, const Frame& frame)>;

inline constexpr std::chrono::milliseconds kDefaultWait{5000};

// Waits on a condition, calling the pump (outside the lock) while it waits.
class Waiter {
public:
    explicit Waiter(Pump pump = {}) : pump(std::move(pump)) {}

    template <class Predicate>
    bool Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, Predicate done,
              std::chrono::milliseconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline) return false;
            if (pump) {
                lock.unlock();
                pump();
                lock.lock();
                if (done()) return true;
                changed.wait_for(
                    lock, std::min<std::chrono::steady_clock::duration>(deadline - now, std::chrono::milliseconds(1)));
            } else {
                changed.wait_until(lock, deadline);
            }
        }
        return true;
    }

private:
    Pump pump;
};

class Peer : public std::enable_shared_from_this<Peer> {
public:
    virtual ~Peer() = default;

    // One frame: a binary WebSocket message, or a length-prefixed TCP frame.
    virtual void Send(std::span<const std::uint8_t> frame) = 0;
    // Bytes straight onto the connection, outside any framing.
    virtual void SendRaw(std::span<const std::uint8_t> bytes) = 0;
    // Politely: a WebSocket close frame with code and reason, or a TCP
    // shutdown of the sending side; after what was sent before.
    virtual void Close(std::uint16_t code = 1000, std::string reason = {}) = 0;
    // Abruptly: the socket is reset, without a close frame.
    virtual void Drop() = 0;

    // The request target of the WebSocket upgrade (path and query); empty for TCP.
    const std::string& Target() const { return target; }

    std::optional<Frame> WaitForFrame(std::chrono::milliseconds timeout = kDefaultWait);
    std::optional<Frame> TryTakeFrame();
    std::size_t QueuedFrames() const;

    // Everything sent so far is on the wire (or the connection has ended).
    bool WaitForSendsDone(std::chrono::milliseconds timeout = kDefaultWait);

    // Closed by either side, or lost.
    bool IsClosed() const;
    bool WaitForClose(std::chrono::milliseconds timeout = kDefaultWait);
    // The close code the client sent, when it closed politely (WebSocket).
    std::optional<std::uint16_t> ClientCloseCode() const;

    // Closes the connection without another event; the endpoint is going away.
    virtual void Shutdown() = 0;

protected:
    Peer(std::shared_ptr<ServerThread> thread, Waiter waiter, FrameHandler handler)
        : thread(std::move(thread)), waiter(std::move(waiter)), handler(std::move(handler)) {}

    // Server thread only; SetTarget before the peer is handed to the test.
    void SetTarget(std::string value) { target = std::move(value); }
    void Deliver(Frame frame);
    void MarkClosed(std::optional<std::uint16_t> clientCode);
    // Any thread: one more send queued; server thread: one queued send done.
    void NoteQueued();
    void NoteSent();

    // Declared first: the context outlives the sockets of the derived classes.
    std::shared_ptr<ServerThread> thread;

private:
    Waiter waiter;
    FrameHandler handler;
    std::string target;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<Frame> frames;
    bool closed = false;
    std::size_t unsent = 0;
    std::optional<std::uint16_t> clientCloseCode;
};

// The accepted connections of one endpoint, in order, for tests to take.
class ConnectionQueue {
public:
    explicit ConnectionQueue(Waiter waiter) : waiter(std::move(waiter)) {}

    void Add(std::shared_ptr<Peer> peer);
    std::shared_ptr<Peer> WaitForConnection(std::chrono::milliseconds timeout = kDefaultWait);
    std::shared_ptr<Peer> TryTakeConnection();
    std::size_t AcceptedCount() const;
    // Lets go of the connections nobody took (the endpoint is going away).
    void Clear();

private:
    Waiter waiter;
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::shared_ptr<Peer>> waiting;
    std::size_t accepted = 0;
};

}  // namespace tolvan::testserver
