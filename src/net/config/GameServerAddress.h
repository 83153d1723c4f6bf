#pragma once

// One named game server: its transport, game address and port, and status endpoint.

#include <string>

#include "net/config/NetworkLayerTypes.h"

namespace tolvan {

class GameServerAddress {
public:
    std::string Name;
    NetworkLayerTypes NetworkLayer = NetworkLayerTypes::WebSocket;
    std::string GameAddress;
    int GamePort = 0;
    std::string AuthProtocol;
    int AuthPort = 0;
    std::string AuthAddress;

    // A plain WebSocket server whose status endpoint is on the game host.
    GameServerAddress(std::string name, std::string gameAddress, int gamePort, std::string authProtocol, int authPort);
    GameServerAddress(std::string name, NetworkLayerTypes networkLayer, std::string gameAddress, int gamePort,
                      std::string authProtocol, int authPort, std::string authAddress);

    // "Name - NetworkLayer: L - Game: A - Protocol: P - Auth: H:port" (no game port).
    std::string ToString() const;
};

}  // namespace tolvan
