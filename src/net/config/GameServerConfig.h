#pragma once

// The server overrides of test builds (a server picker, the executable's --server and
// --status options) and the list of named servers such a picker offers. An override
// that is empty (texts) or 0 (ports) is not set. Kept until the app ends.

#include <string>
#include <vector>

#include "net/config/GameServerAddress.h"
#include "net/config/NetworkLayerTypes.h"

namespace tolvan {

class GameServerConfig {
public:
    GameServerConfig() = delete;

    static std::string customNetworkLayer;
    static std::string customGameHost;
    static int customGamePort;
    static std::string customAuthProtocol;
    static std::string customAuthHost;
    static int customAuthPort;

    static const std::vector<GameServerAddress>& NamedHosts();

    static std::string GetCustomGameHost(const std::string& defaultValue);
    static std::string GetCustomAuthProtocol(const std::string& defaultValue);
    static std::string GetCustomAuthHost(const std::string& defaultValue);
    static int GetCustomGamePort(int defaultValue);
    static int GetCustomAuthPort(int defaultValue);
    // The override's text when set, else the default's member name.
    static std::string GetCustomNetworkLayer(NetworkLayerTypes defaultValue);

    static void SetCustomNetworkLayer(NetworkLayerTypes value);
    static void SetCustomGameHost(std::string value);
    static void SetCustomGamePort(int value);
    static void SetCustomAuthProtocol(std::string value);
    static void SetCustomAuthHost(std::string value);
    static void SetCustomAuthPort(int value);

    // Every override back to "not set" (tests).
    static void Reset();
};

}  // namespace tolvan
