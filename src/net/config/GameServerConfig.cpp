#include "net/config/GameServerConfig.h"

#include <utility>

namespace tolvan {

std::string GameServerConfig::customNetworkLayer;
std::string GameServerConfig::customGameHost;
int GameServerConfig::customGamePort = 0;
std::string GameServerConfig::customAuthProtocol;
std::string GameServerConfig::customAuthHost;
int GameServerConfig::customAuthPort = 0;

const std::vector<GameServerAddress>& GameServerConfig::NamedHosts() {
    static const std::vector<GameServerAddress> hosts = [] {
        std::vector<GameServerAddress> list;
        const auto secure = [&](const char* name, const char* host) {
            list.emplace_back(name, NetworkLayerTypes::WebSocketSecure, host, 443, "https", 443, host);
        };
        secure("QAServer", "qa.game.tolvan.invalid");
        secure("StagingServer", "staging.game.tolvan.invalid");
        secure("LiveServer", "live.game.tolvan.invalid");
        // Developer machines on the office network.
        for (int i = 1; i <= 8; ++i) {
            list.emplace_back("DevServer" + std::to_string(i), "192.168.10." + std::to_string(10 + i), 1337, "http",
                              8080);
        }
        return list;
    }();
    return hosts;
}

std::string GameServerConfig::GetCustomGameHost(const std::string& defaultValue) {
    return customGameHost.empty() ? defaultValue : customGameHost;
}
std::string GameServerConfig::GetCustomAuthProtocol(const std::string& defaultValue) {
    return customAuthProtocol.empty() ? defaultValue : customAuthProtocol;
}
std::string GameServerConfig::GetCustomAuthHost(const std::string& defaultValue) {
    return customAuthHost.empty() ? defaultValue : customAuthHost;
}
int GameServerConfig::GetCustomGamePort(int defaultValue) {
    return customGamePort != 0 ? customGamePort : defaultValue;
}
int GameServerConfig::GetCustomAuthPort(int defaultValue) {
    return customAuthPort != 0 ? customAuthPort : defaultValue;
}
std::string GameServerConfig::GetCustomNetworkLayer(NetworkLayerTypes defaultValue) {
    return customNetworkLayer.empty() ? std::string(NetworkLayerTypesName(defaultValue)) : customNetworkLayer;
}

void GameServerConfig::SetCustomNetworkLayer(NetworkLayerTypes value) {
    customNetworkLayer = std::string(NetworkLayerTypesName(value));
}
void GameServerConfig::SetCustomGameHost(std::string value) { customGameHost = std::move(value); }
void GameServerConfig::SetCustomGamePort(int value) { customGamePort = value; }
void GameServerConfig::SetCustomAuthProtocol(std::string value) { customAuthProtocol = std::move(value); }
void GameServerConfig::SetCustomAuthHost(std::string value) { customAuthHost = std::move(value); }
void GameServerConfig::SetCustomAuthPort(int value) { customAuthPort = value; }

void GameServerConfig::Reset() {
    customNetworkLayer.clear();
    customGameHost.clear();
    customGamePort = 0;
    customAuthProtocol.clear();
    customAuthHost.clear();
    customAuthPort = 0;
}

}  // namespace tolvan
