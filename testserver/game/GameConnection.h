#pragma once

// One client connection seen through the protocol: modules in, modules out. A test
// drives it from its own thread; every call is thread-safe. Modules the server answers
// itself (time requests, pings) never show here; the GameServer keeps them.

#include <chrono>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "protocol/IModule.h"
#include "testserver/net/Peer.h"

namespace tolvan::testserver {

class GameConnection {
public:
    explicit GameConnection(std::shared_ptr<Peer> peer);

    Peer& GetPeer() const { return *peer; }
    // The upgrade's path and query (WebSocket); empty for TCP.
    const std::string& Target() const { return peer->Target(); }

    // Encodes and sends one module as one frame.
    void Send(const protocol::IModule& module);
    // One frame holding exactly these bytes (e.g. a frame that does not decode).
    void SendFrame(std::span<const std::uint8_t> bytes);
    // Many frames in one write: the connection's framing (unmasked WebSocket binary
    // frames, or TCP length prefixes) is built here and the bytes go out at once, so a
    // stream of small modules is not one system call each.
    void SendFrames(std::span<const Frame> frames);
    // The bytes SendFrames writes, for a caller that sends the same batch many times.
    std::vector<std::uint8_t> FrameBatch(std::span<const Frame> frames) const;
    // Bytes straight onto the connection, outside any framing.
    void SendRaw(std::span<const std::uint8_t> bytes);
    void Close(std::uint16_t code = 1000, std::string reason = {});
    void Drop();

    // The next module the client sent; nullptr on time-out. A frame that does not decode
    // is kept in UndecodedFrames() and skipped.
    std::unique_ptr<protocol::IModule> WaitForModule(std::chrono::milliseconds timeout = kDefaultWait);

    // The next module of class T (or derived), skipping others; they stay readable in
    // Skipped(). nullptr on time-out.
    template <class T>
    std::unique_ptr<T> WaitFor(std::chrono::milliseconds timeout = kDefaultWait) {
        std::unique_ptr<protocol::IModule> module = WaitForClass(T::kInfo, timeout);
        return std::unique_ptr<T>(static_cast<T*>(module.release()));
    }
    std::unique_ptr<protocol::IModule> WaitForClass(const protocol::ClassInfo& info,
                                                    std::chrono::milliseconds timeout = kDefaultWait);

    std::vector<std::string> Skipped() const;
    std::size_t UndecodedFrames() const;

    bool WaitForClose(std::chrono::milliseconds timeout = kDefaultWait) { return peer->WaitForClose(timeout); }
    bool IsClosed() const { return peer->IsClosed(); }

private:
    std::shared_ptr<Peer> peer;
    mutable std::mutex mutex;
    std::vector<std::string> skipped;
    std::size_t undecoded = 0;
};

}  // namespace tolvan::testserver
