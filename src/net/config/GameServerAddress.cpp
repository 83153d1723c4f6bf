#include "net/config/GameServerAddress.h"

#include <utility>

namespace tolvan {

GameServerAddress::GameServerAddress(std::string name, std::string gameAddress, int gamePort, std::string authProtocol,
                                     int authPort)
    : Name(std::move(name)),
      NetworkLayer(NetworkLayerTypes::WebSocket),
      GameAddress(std::move(gameAddress)),
      GamePort(gamePort),
      AuthProtocol(std::move(authProtocol)),
      AuthPort(authPort),
      AuthAddress(GameAddress) {}

GameServerAddress::GameServerAddress(std::string name, NetworkLayerTypes networkLayer, std::string gameAddress,
                                     int gamePort, std::string authProtocol, int authPort, std::string authAddress)
    : Name(std::move(name)),
      NetworkLayer(networkLayer),
      GameAddress(std::move(gameAddress)),
      GamePort(gamePort),
      AuthProtocol(std::move(authProtocol)),
      AuthPort(authPort),
      AuthAddress(std::move(authAddress)) {}

std::string GameServerAddress::ToString() const {
    return Name + " - NetworkLayer: " + std::string(NetworkLayerTypesName(NetworkLayer)) + " - Game: " + GameAddress +
           " - Protocol: " + AuthProtocol + " - Auth: " + AuthAddress + ":" + std::to_string(AuthPort);
}

}  // namespace tolvan
