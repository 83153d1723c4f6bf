/*
 * Numbers the network layers and maps each to its name; a number outside 0 to 2 cast to the enum
 * gives an empty view.
 */
#pragma once

#include <string_view>

namespace tolvan {

enum class NetworkLayerTypes : int {
    TcpSocket = 0,
    WebSocket = 1,
    WebSocketSecure = 2,
};

inline std::string_view NetworkLayerTypesName(NetworkLayerTypes type) {
    switch (type) {
        case NetworkLayerTypes::TcpSocket: return "TcpSocket";
        case NetworkLayerTypes::WebSocket: return "WebSocket";
        case NetworkLayerTypes::WebSocketSecure: return "WebSocketSecure";
    }
    return {};
}

}  // namespace tolvan
