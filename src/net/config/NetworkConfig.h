#pragma once

// The effective settings of one connection attempt.

#include <string>

#include "net/config/NetworkLayerTypes.h"

namespace tolvan {

class BuildEnvironmentData;

class NetworkConfig {
public:
    bool AlwaysNewAccount = false;
    NetworkLayerTypes NetworkLayer = NetworkLayerTypes::TcpSocket;
    std::string Host;
    std::string StaticDeviceId;
    int Port = 0;
    std::string GamePath;
    std::string AuthenticationProtocol;
    std::string AuthenticationHost;
    int AuthenticationPort = 0;
    std::string AuthenticationPath;
    std::string AuthenticationToken;

    NetworkConfig() = default;
    explicit NetworkConfig(const BuildEnvironmentData& data);

    // TcpSocket: the bare host; WebSocket: "ws://host:port" + GamePath; WebSocketSecure:
    // "wss://host:port" + GamePath; otherwise "-Unsupported Network Layer-".
    std::string GetFinalHostString() const;
};

}  // namespace tolvan
