#pragma once

// The raw TCP transport. The client opens the stream with one 00 byte; after it every
// module travels as a signed 16-bit big-endian byte length and the module's bytes, both
// ways. It sends no login data. Connect and Read block the main thread up to the time-out.

#include <memory>
#include <span>

#include "net/transport/BaseNetworkLayer.h"
#include "net/transport/TcpFrameBuffer.h"
#include "platform/TcpClient.h"

namespace tolvan {

class TcpSocketNetworkLayer : public BaseNetworkLayer {
public:
    // The largest module the 16-bit length field carries.
    static constexpr std::size_t MaxModuleLength = 32767;

    explicit TcpSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory);
    TcpSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory, std::shared_ptr<IDispatcher> dispatcher);
    ~TcpSocketNetworkLayer() override;

    bool IsConnected() override;
    // Throws platform::NetworkError when the connection cannot be made.
    void Connect(const std::string& hostname, int port, const GameserverLoginData& loginData, int timeout) override;
    // Throws protocol::EncodeError for a module longer than MaxModuleLength (nothing is
    // sent) and platform::NetworkError when the write fails.
    void Write(const protocol::IModule& module) override;
    // Throws platform::NetworkError when a frame's bytes stop arriving.
    bool Read() override;
    void Flush() override;
    void Dispose() override;

private:
    // The next whole frame in `received`, reading what has arrived first when there is
    // none; false when no whole frame has arrived (or the stream cannot be framed).
    bool NextFrame(std::span<const std::uint8_t>& frame);
    void ReadArrived(std::size_t wanted);

    std::unique_ptr<platform::TcpClient> client;
    // Bytes read from the socket in one go, many frames at a time.
    TcpFrameBuffer received;
};

}  // namespace tolvan
