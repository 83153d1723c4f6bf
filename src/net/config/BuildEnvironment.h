#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/util/EnumHelper.h"
#include "net/config/NetworkLayerTypes.h"

namespace tolvan {

// Which kind of deployment a build talks to.
enum class BuildEnvironment : int {
    QA = 0,
    Staging = 1,
    Live = 2,
    MacServer = 3,
    Localhost = 4,
};

template <>
struct EnumMembers<BuildEnvironment> {
    static constexpr std::array Members{
        std::pair{std::string_view("QA"), BuildEnvironment::QA},
        std::pair{std::string_view("Staging"), BuildEnvironment::Staging},
        std::pair{std::string_view("Live"), BuildEnvironment::Live},
        std::pair{std::string_view("MacServer"), BuildEnvironment::MacServer},
        std::pair{std::string_view("Localhost"), BuildEnvironment::Localhost},
    };
};

template <>
struct EnumMembers<NetworkLayerTypes> {
    static constexpr std::array Members{
        std::pair{std::string_view("TcpSocket"), NetworkLayerTypes::TcpSocket},
        std::pair{std::string_view("WebSocket"), NetworkLayerTypes::WebSocket},
        std::pair{std::string_view("WebSocketSecure"), NetworkLayerTypes::WebSocketSecure},
    };
};

}  // namespace tolvan
