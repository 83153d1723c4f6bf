/*
 * Binds one network layer to the rest of the client. The owner constructs the connection, gives it
 * a layer once, calls Connect, then calls Update every frame; Update lets the layer dispatch what
 * arrived, then either keeps the link alive or reports its loss. Two flags decide whether a dead
 * link counts as lost: IsConnecting mutes the report during an attempt, closedOnPurpose after
 * Disconnect. Send and Update share lastMessageSent, the keep-alive clock.
 */
#include "net/transport/ServerConnection.h"

#include <exception>
#include <string>

#include "engine/app/Log.h"
#include "engine/time/Time.h"
#include "net/transport/TcpSocketNetworkLayer.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "net/transport/WebSocketNetworkLayer.h"
#include "protocol/ModuleFactory.h"
#include "protocol/PingPongModule.h"

namespace tolvan {

namespace {
// Starts at 0 and is incremented before use, so the first connection gets index 1 and its log
// lines start with "1: ".
int& InstanceCounter() {
    static int count = 0;
    return count;
}

// The client's one dispatcher, without taking ownership when it was not made shared.
std::shared_ptr<IDispatcher> ClientDispatcher() {
    TolvanDispatcher* dispatcher = TolvanDispatcher::Instance();
    if (!dispatcher) return nullptr;
    // lock() yields null when no shared_ptr owns the dispatcher. The fallback's empty deleter then
    // keeps the layer from deleting it, so the dispatcher has to outlive the layer.
    if (auto shared = dispatcher->weak_from_this().lock()) return shared;
    return std::shared_ptr<IDispatcher>(dispatcher, [](IDispatcher*) {});
}
}  // namespace

// The newest connection is the installed sender; only connections install themselves.
ServerConnection* ServerConnection::Instance() { return dynamic_cast<ServerConnection*>(ModuleSender::Current()); }
int ServerConnection::InstanceIndex() { return InstanceCounter(); }

double ServerConnection::Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

ServerConnection::ServerConnection() {
    ModuleSender::Install(this);
    instanceIndex = ++InstanceCounter();
    lastMessageSent = Now();
}

ServerConnection::~ServerConnection() {
    ModuleSender::Uninstall(this);
    if (network) network->Close();
}

std::string ServerConnection::Prefix() const { return std::to_string(instanceIndex); }

void ServerConnection::InitializeNetworkLayer(NetworkLayerTypes networkLayerType) {
    if (network) throw NotSupportedError(Prefix() + ": Changing network layers is not supported!");
    std::shared_ptr<IDispatcher> dispatcher = ClientDispatcher();
    if (!dispatcher) engine::Debug::LogError(Prefix() + ": No TolvanDispatcher exists; received modules go nowhere");
    switch (networkLayerType) {
        case NetworkLayerTypes::TcpSocket:
            network = std::make_unique<TcpSocketNetworkLayer>(protocol::ModuleFactory::get(), std::move(dispatcher));
            return;
        case NetworkLayerTypes::WebSocket:
        case NetworkLayerTypes::WebSocketSecure:
            network = std::make_unique<WebSocketNetworkLayer>(protocol::ModuleFactory::get(), std::move(dispatcher));
            return;
    }
    // Reached by a value outside the cases above, such as an integer cast to the enum.
    throw NotSupportedError(Prefix() +
                            ": Unsupported network layer: " + std::to_string(static_cast<int>(networkLayerType)));
}

void ServerConnection::SetNetworkLayer(std::unique_ptr<INetworkLayer> layer) {
    if (network) throw NotSupportedError(Prefix() + ": Changing network layers is not supported!");
    network = std::move(layer);
}

void ServerConnection::Connect(const std::string& host, int port, const GameserverLoginData& loginData) {
    // Set before the layer is asked, because the TCP layer calls back from inside its Connect. If
    // that Connect throws, IsConnecting stays true, so Update reports no loss for an attempt whose
    // caller already has the exception.
    IsConnecting = true;
    closedOnPurpose = false;
    if (!network) {
        engine::Debug::LogError(Prefix() + ": Connect called without a network layer");
        return;
    }
    network->SetOnConnectionEstablished(OnConnect);
    network->Connect(host, port, loginData, 3000);
}

bool ServerConnection::IsConnected() const { return network && network->IsConnected(); }

void ServerConnection::Send(const protocol::IModule& message) {
    if (network) network->Write(message);
    // Skipped when Write throws, so a failed keep-alive is tried again on the next Update.
    lastMessageSent = Now();
}

void ServerConnection::Update() {
    if (!network) return;
    // Sampled before reading: a link that breaks during ReadAll still takes the connected branch
    // now, and the loss is reported by a later Update.
    const bool connected = network->IsConnected();
    // Also when the connection has just ended: what arrived before the end (a
    // DisconnectModule telling why, say) is dispatched before the loss is reported.
    try {
        network->ReadAll();
    } catch (const std::exception& e) {
        engine::Debug::LogError(Prefix() + ": Reading from the server failed: " + e.what());
    }
    if (connected) {
        // With the last send at 100.0 s, nothing happens at 155.0 s; the first Update after that
        // sends a ping, and Send restarts the clock.
        if (Now() - lastMessageSent > KeepAliveTimeoutSeconds) {
            try {
                Send(protocol::PingPongModule());
                engine::Debug::Log(Prefix() + ": Connection is about to time-out, sending keep-alive packet");
            } catch (const std::exception& e) {
                engine::Debug::LogError(Prefix() + ": Sending the keep-alive failed: " + e.what());
            }
        }
        return;
    }
    if (IsConnecting || closedOnPurpose) return;
    engine::Debug::LogError(Prefix() + ": Connection to server has been lost");
    // A copy: the owner usually lets go of this connection from inside the callback.
    if (std::function<void()> callback = OnDisconnect) callback();
}

void ServerConnection::Disconnect() {
    engine::Debug::LogError(Prefix() + ": Disconnect called!");
    // The layer stays held after this, so the object cannot be given another one.
    closedOnPurpose = true;
    if (network) network->Close();
}

}  // namespace tolvan
