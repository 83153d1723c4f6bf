/*
 * Carries modules over a blocking TCP socket, using TcpFrameBuffer to cut the byte stream into
 * frames. Read asks NextFrame for a frame, which pulls bytes in through ReadArrived until one is
 * whole, then decodes and dispatches it. The client pointer marks the connection: Connect sets it
 * last and Dispose resets it.
 */
#include "net/transport/TcpSocketNetworkLayer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "protocol/EncodeError.h"
#include "protocol/ModuleCodec.h"

namespace tolvan {

TcpSocketNetworkLayer::TcpSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory_)
    : TcpSocketNetworkLayer(moduleFactory_, nullptr) {}

TcpSocketNetworkLayer::TcpSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory_,
                                             std::shared_ptr<IDispatcher> dispatcher_)
    : BaseNetworkLayer(moduleFactory_, std::move(dispatcher_)) {}

TcpSocketNetworkLayer::~TcpSocketNetworkLayer() { Dispose(); }

bool TcpSocketNetworkLayer::IsConnected() {
    // While unread bytes remain, the test below does not report the end, so the last frames of a
    // closing peer can still be read.
    if (!client) return false;
    // A readable socket with nothing to read is one whose peer has closed.
    if (client->PollReadable(std::chrono::microseconds(100)) && client->Available() == 0) return false;
    return client->IsConnected();
}

void TcpSocketNetworkLayer::Connect(const std::string& hostname, int port, const GameserverLoginData& /*loginData*/,
                                    int timeout) {
    if (port < 0 || port > std::numeric_limits<std::uint16_t>::max()) {
        throw platform::NetworkError(platform::NetworkError::Kind::Failed, "Invalid port " + std::to_string(port));
    }
    auto connection = std::make_unique<platform::TcpClient>();
    // A timeout of 0 or less becomes 0 ms. Connecting then falls back to 3000 ms, while the send
    // and receive time-outs are set to 0.
    const std::chrono::milliseconds limit(timeout > 0 ? timeout : 0);
    connection->Connect(hostname, static_cast<std::uint16_t>(port),
                        limit > std::chrono::milliseconds::zero() ? limit : std::chrono::milliseconds(3000));
    connection->SetSendTimeout(limit);
    connection->SetReceiveTimeout(limit);
    const std::array<std::uint8_t, 1> opening{0x00};
    connection->Write(opening);
    // Kept only once the opening byte is written: an earlier throw leaves the member as it was.
    // The callback comes after it, so a handler can already Write.
    client = std::move(connection);
    if (onConnectionEstablished) onConnectionEstablished();
}

void TcpSocketNetworkLayer::Write(const protocol::IModule& module) {
    if (!client) return;
    std::vector<std::uint8_t> bytes = protocol::encodeModule(module);
    // The limit keeps the top bit of the length clear; a larger size would read as negative in the
    // signed field.
    if (bytes.size() > MaxModuleLength) {
        throw protocol::EncodeError(
            module.getClassName(), "",
            "the module takes " + std::to_string(bytes.size()) + " bytes, more than a TCP frame carries");
    }
    // Length and bytes in one write, so a frame never goes out in halves.
    bytes.insert(bytes.begin(),
                 {static_cast<std::uint8_t>(bytes.size() >> 8), static_cast<std::uint8_t>(bytes.size() & 0xFF)});
    client->Write(bytes);
}

bool TcpSocketNetworkLayer::Read() {
    std::span<const std::uint8_t> frame;
    while (client && NextFrame(frame)) {
        if (ModulePtr module = DecodeFrame(frame)) {
            dispatcher->Dispatch(std::move(module));
            return true;
        }
        // A frame that does not decode is dropped; the next one is read on its own.
    }
    return false;
}

bool TcpSocketNetworkLayer::NextFrame(std::span<const std::uint8_t>& frame) {
    for (;;) {
        const TcpFrameBuffer::Next next = received.Take();
        switch (next.kind) {
            case TcpFrameBuffer::Next::Kind::Frame: frame = next.frame; return true;
            case TcpFrameBuffer::Next::Kind::Failed:
                engine::Debug::LogErrorFormat("Closing the connection: the server sent a frame length of {}",
                                              next.badLength);
                Dispose();
                return false;
            // Leaves the switch, not the loop: bytes are read below and Take is tried again.
            case TcpFrameBuffer::Next::Kind::NeedMore: break;
        }
        // A frame that has begun has its rest waited for, up to the receive time-out.
        if (next.missing == 0 && client->Available() == 0) return false;
        ReadArrived(next.missing);
    }
}

void TcpSocketNetworkLayer::ReadArrived(std::size_t wanted) {
    // Takes everything that has arrived, but at least what the frame lacks. With 4 bytes available
    // and 7 wanted, room is 7: if the first read gets the 4, the blocking Read waits for the other
    // 3.
    const std::size_t room = std::max<std::size_t>({client->Available(), wanted, 1});
    const std::span<std::uint8_t> into = received.Reserve(room);
    std::size_t got = 0;
    try {
        got = client->ReadAvailable(into);
        if (got < wanted) {
            client->Read(into.subspan(got, wanted - got));
            got = wanted;
        }
    } catch (...) {
        // The failed read closed the connection; what it left half framed is no use.
        received.Clear();
        throw;
    }
    received.Commit(got);
}

void TcpSocketNetworkLayer::Flush() {
    if (client) client->Flush();
}

void TcpSocketNetworkLayer::Dispose() {
    // Half a frame left from this stream would shift the framing of whatever is read after it.
    received.Clear();
    if (client) {
        client->Close();
        client.reset();
    }
}

}  // namespace tolvan
