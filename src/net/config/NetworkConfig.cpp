/*
 * Copies the connection settings out of the build's environment data and turns them into the
 * address string that fits the chosen network layer.
 */
#include "net/config/NetworkConfig.h"

#include "net/config/BuildEnvironmentData.h"

namespace tolvan {

NetworkConfig::NetworkConfig(const BuildEnvironmentData& data)
    : AlwaysNewAccount(data.AlwaysNewAccount),
      NetworkLayer(data.NetworkLayer),
      Host(data.Host),
      StaticDeviceId(data.StaticDeviceId),
      Port(data.Port),
      GamePath(data.GamePath),
      AuthenticationProtocol(data.AuthenticationProtocol),
      AuthenticationHost(data.AuthenticationHost),
      AuthenticationPort(data.AuthenticationPort),
      AuthenticationPath(data.AuthenticationPath),
      AuthenticationToken(data.AuthenticationToken) {}

std::string NetworkConfig::GetFinalHostString() const {
    switch (NetworkLayer) {
        case NetworkLayerTypes::TcpSocket: return Host;
        case NetworkLayerTypes::WebSocket: return "ws://" + Host + ":" + std::to_string(Port) + GamePath;
        case NetworkLayerTypes::WebSocketSecure: return "wss://" + Host + ":" + std::to_string(Port) + GamePath;
    }
    return "-Unsupported Network Layer-";
}

}  // namespace tolvan
