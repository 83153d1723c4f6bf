/*
 * Translates between protocol modules and the byte frames of one peer. Outgoing modules are
 * encoded and handed to the peer, while batches are framed here first and written raw. Incoming
 * frames are pulled from the peer by WaitForModule, and WaitForClass filters its results by class.
 * What the two pass over is recorded under the mutex.
 */
#include "testserver/game/GameConnection.h"

#include "protocol/ModuleCodec.h"
#include "testserver/net/TcpEndpoint.h"

namespace tolvan::testserver {

GameConnection::GameConnection(std::shared_ptr<Peer> peer_) : peer(std::move(peer_)) {}

void GameConnection::Send(const protocol::IModule& module) {
    const std::vector<std::uint8_t> bytes = protocol::encodeModule(module);
    peer->Send(bytes);
}

void GameConnection::SendFrame(std::span<const std::uint8_t> bytes) { peer->Send(bytes); }

std::vector<std::uint8_t> GameConnection::FrameBatch(std::span<const Frame> frames) const {
    // A WebSocket upgrade always has a target; a TCP connection has none.
    const bool webSocket = !peer->Target().empty();
    std::vector<std::uint8_t> bytes;
    for (const Frame& frame : frames) {
        const std::size_t n = frame.size();
        if (webSocket) {
            bytes.push_back(0x82);  // FIN, binary; server frames are not masked
            // The length takes the shortest of three forms, high byte first. A frame of 125 bytes
            // writes 125; one of 300 writes 126, 1, 44, since 300 = 1 * 256 + 44.
            if (n < 126) {
                bytes.push_back(static_cast<std::uint8_t>(n));
            } else if (n <= 0xFFFF) {
                bytes.insert(bytes.end(), {126, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
            } else {
                bytes.push_back(127);
                // The marker 127 is followed by all eight length bytes, from shift 56 down to 0.
                for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(n >> shift));
            }
            bytes.insert(bytes.end(), frame.begin(), frame.end());
        } else {
            const Frame framed = EncodeTcpFrame(frame);
            bytes.insert(bytes.end(), framed.begin(), framed.end());
        }
    }
    return bytes;
}

// The batch already carries its framing, so it goes out raw; Send would treat the whole batch as
// the content of one frame.
void GameConnection::SendFrames(std::span<const Frame> frames) { peer->SendRaw(FrameBatch(frames)); }

void GameConnection::SendRaw(std::span<const std::uint8_t> bytes) { peer->SendRaw(bytes); }

void GameConnection::Close(std::uint16_t code, std::string reason) { peer->Close(code, std::move(reason)); }

void GameConnection::Drop() { peer->Drop(); }

std::unique_ptr<protocol::IModule> GameConnection::WaitForModule(std::chrono::milliseconds timeout) {
    // One deadline covers the whole loop, so a stream of undecodable frames can't prolong the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The cast truncates toward zero: an overshoot below 1 ms still reads as 0, so a zero
        // timeout normally gets one look at the queue.
        if (left.count() < 0) return nullptr;
        std::optional<Frame> frame = peer->WaitForFrame(left);
        if (!frame) return nullptr;
        protocol::DecodeResult result = protocol::tryDecodeModule(*frame);
        if (result.ok()) return std::move(result.module);
        // Locked only after the wait, so UndecodedFrames() can be read from another thread while
        // this one is blocked.
        std::lock_guard lock(mutex);
        ++undecoded;
    }
}

std::unique_ptr<protocol::IModule> GameConnection::WaitForClass(const protocol::ClassInfo& info,
                                                                std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return nullptr;
        std::unique_ptr<protocol::IModule> module = WaitForModule(left);
        if (!module) return nullptr;
        // This check is what makes the static_cast in WaitFor valid, as derived classes pass it
        // too.
        if (module->getClassInfo().isA(info)) return module;
        std::lock_guard lock(mutex);
        // Only the class name is kept; the skipped module itself is destroyed at the end of this
        // pass and can't be waited for again.
        skipped.emplace_back(module->getClassName());
    }
}

std::vector<std::string> GameConnection::Skipped() const {
    std::lock_guard lock(mutex);
    return skipped;
}

std::size_t GameConnection::UndecodedFrames() const {
    std::lock_guard lock(mutex);
    return undecoded;
}

}  // namespace tolvan::testserver
