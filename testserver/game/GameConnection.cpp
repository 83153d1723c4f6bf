#include "testserver/game/GameConnection.h"

#include "protocol/ModuleCodec.h"

namespace tolvan::testserver {

GameConnection::GameConnection(std::shared_ptr<Peer> peer_) : peer(std::move(peer_)) {}

void GameConnection::Send(const protocol::IModule& module) {
    const std::vector<std::uint8_t> bytes = protocol::encodeModule(module);
    peer->Send(bytes);
}

void GameConnection::SendFrame(std::span<const std::uint8_t> bytes) { peer->Send(bytes); }

void GameConnection::SendRaw(std::span<const std::uint8_t> bytes) { peer->SendRaw(bytes); }

void GameConnection::Close(std::uint16_t code, std::string reason) { peer->Close(code, std::move(reason)); }

void GameConnection::Drop() { peer->Drop(); }

std::unique_ptr<protocol::IModule> GameConnection::WaitForModule(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return nullptr;
        std::optional<Frame> frame = peer->WaitForFrame(left);
        if (!frame) return nullptr;
        protocol::DecodeResult result = protocol::tryDecodeModule(*frame);
        if (result.ok()) return std::move(result.module);
        std::lock_guard lock(mutex);
        ++undecoded;
    }
}

std::unique_ptr<protocol::IModule> GameConnection::WaitForClass(const protocol::ClassInfo& info,
                                                                std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0) return nullptr;
        std::unique_ptr<protocol::IModule> module = WaitForModule(left);
        if (!module) return nullptr;
        if (module->getClassInfo().isA(info)) return module;
        std::lock_guard lock(mutex);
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
