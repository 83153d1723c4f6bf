#pragma once

// The client's handle on one connection attempt to the game server: it owns the network
// layer, pumps received modules every frame, sends for the rest of the client, keeps the
// connection alive when the client has sent nothing for a while, and reports a lost
// connection to its owner. Each attempt is a new ServerConnection; the newest one is
// Instance and the installed module sender, the target of every send. Main thread only.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/ModuleSender.h"
#include "net/login/GameserverLoginData.h"
#include "net/transport/INetworkLayer.h"
#include "net/config/NetworkLayerTypes.h"

namespace tolvan {

// Asking a connection for something it does not do (a second layer, an unknown kind).
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ServerConnection final : public ModuleSender {
public:
    static constexpr float KeepAliveTimeoutSeconds = 55.0f;

    // The most recently created connection, or nullptr once it is gone.
    static ServerConnection* Instance();
    // Connections created since start (0 before the first).
    static int InstanceIndex();

    ServerConnection();
    ~ServerConnection() override;
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Handed to the layer as its connection-established callback.
    std::function<void()> OnConnect;
    // Called from Update while the connection is found lost (and IsConnecting is clear);
    // never after Disconnect, which closes on purpose.
    std::function<void()> OnDisconnect;
    // Set by Connect; the owner clears it once the login has succeeded.
    bool IsConnecting = false;

    // Throws NotSupportedError when a layer is set already or the kind is unknown.
    void InitializeNetworkLayer(NetworkLayerTypes networkLayerType);
    // For tests and tools: a layer of the caller's choosing; the same rule as above.
    void SetNetworkLayer(std::unique_ptr<INetworkLayer> layer);
    INetworkLayer* Network() const { return network.get(); }

    // Starts connecting with a time-out of 3000 ms (used by the TCP layer). Failures of
    // the TCP layer reach the caller as platform::NetworkError.
    void Connect(const std::string& host, int port, const GameserverLoginData& loginData);
    bool IsConnected() const;

    // Sends through the layer and restarts the keep-alive clock (also when the layer had
    // no socket). An EncodeError reaches the caller; nothing is sent then.
    void Send(const protocol::IModule& message) override;

    // Once per frame, from the owner.
    void Update();

    void Disconnect();

    int GetInstanceIndex() const { return instanceIndex; }
    double LastMessageSent() const { return lastMessageSent; }

private:
    static double Now();
    std::string Prefix() const;

    std::unique_ptr<INetworkLayer> network;
    double lastMessageSent = 0.0;
    int instanceIndex = 0;
    // Set by Disconnect until the next Connect.
    bool closedOnPurpose = false;
};

}  // namespace tolvan
