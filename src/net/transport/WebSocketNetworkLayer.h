#pragma once

// The WebSocket transport (ws:// and wss://): one binary message per module in both
// directions. Received messages are decoded in the socket's event (inside the frame's
// network poll) and queued; Read hands them to the dispatcher one by one, in arrival order.

#include <memory>
#include <span>
#include <string>

#include "net/transport/BaseNetworkLayer.h"
#include "net/transport/ModuleQueue.h"
#include "platform/WebSocketClient.h"

namespace tolvan::platform {
class IoService;
}

namespace tolvan {

class WebSocketNetworkLayer : public BaseNetworkLayer, private platform::WebSocketClient::MessageSink {
public:
    // The socket settings every new layer starts with: the login flow may add the CA
    // file of its server here. Verification itself cannot be switched off.
    static platform::WebSocketSettings& DefaultSettings();

    explicit WebSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory);
    WebSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory, std::shared_ptr<IDispatcher> dispatcher);
    WebSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory, std::shared_ptr<IDispatcher> dispatcher,
                          platform::IoService& io, platform::WebSocketSettings settings);
    ~WebSocketNetworkLayer() override;

    // The request URL: the base URL, then "?token_type=", the provider's name and "&token=";
    // all but sas add "&sessionId=" and "&lang=". Every value is percent-encoded.
    static std::string BuildUrl(const std::string& baseUrl, const GameserverLoginData& loginData);

    bool IsConnected() override;
    // `hostname` is the complete base URL; `port` is not used here. `timeout` (ms) limits
    // the opening, connect, TLS and upgrade together; the settings' OpenTimeout when 0 or less.
    void Connect(const std::string& hostname, int port, const GameserverLoginData& loginData, int timeout) override;
    void Write(const protocol::IModule& module) override;
    bool Read() override;
    // The same as the shared loop, without a virtual call for each module.
    void ReadAll() override;
    void Flush() override {}
    void Dispose() override;

    // Whether a socket is held: from Connect until a close, an error or Dispose.
    bool HoldsSocket() const { return webSocket != nullptr; }
    // Decoded modules waiting for Read.
    std::size_t QueuedModules() const { return receivedModules.size(); }
    // Decoded modules at which reading from the socket pauses; it resumes at half of it.
    // With the one being dispatched, no more than the blocks of one size the module memory
    // keeps a thread (1,024), so a full stream recycles its modules' blocks and never goes
    // to the allocator for one.
    static constexpr std::size_t MaxQueuedModules = 1023;
    bool ReadPaused() const { return readPaused; }

    // "0A FF 00": the bytes as upper-case hex pairs, for diagnostics.
    static std::string HexDump(std::span<const std::uint8_t> bytes);

protected:
    virtual void Initialize();
    virtual void SendBytes(std::vector<std::uint8_t> bytes);
    // Each message, in the socket's event: decoded and queued for Read.
    void OnBinaryMessage(std::span<const std::uint8_t> message) override;
    // Queues a decoded module for Read, taking it over; reading pauses at the bound.
    void EnqueueModule(ModulePtr&& module);

    std::unique_ptr<platform::WebSocketClient> webSocket;
    ModuleQueue receivedModules;
    bool isApplicationQuitting = false;
    bool readPaused = false;

private:
    bool ReadNext();
    void SetReadPaused(bool paused);
    void HandleOpen();
    void HandleClosed(std::uint16_t code, const std::string& reason);
    void HandleError(const platform::WebSocketError& error);
    void HandleBeforeApplicationQuit();
    // Detaches this layer from the socket and lets it go; a socket that is still open is
    // closed politely and kept until its close has ended.
    void ReleaseSocket(bool closePolitely);

    platform::IoService& io;
    platform::WebSocketSettings settings;
    int beforeQuitListener = 0;
};

}  // namespace tolvan
