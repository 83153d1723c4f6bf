#pragma once

// The client executable's server overrides, as a test build's server picker would set
// them: "--server HOST:PORT" (the game server) and "--status HOST:PORT" (the status
// endpoint), or the environment variables TOLVAN_SERVER and TOLVAN_STATUS with the same
// values. The host must be an IPv4 loopback address or "localhost": nothing this client is
// pointed at from outside leaves the machine. Also adds the login part of the first scene.
// (Only src/app/main.cpp is compiled into the executable, so this stays header-only.)

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/asio/ip/address.hpp>

#include "client/LoginScene.h"
#include "net/config/GameServerConfig.h"

namespace tolvan::app {

struct HostAndPort {
    std::string Host;
    int Port = 0;
};

// "HOST:PORT" with a loopback host and a port from 1 to 65535; std::invalid_argument
// otherwise (the message names the option).
inline HostAndPort ParseLoopbackHostAndPort(std::string_view option, const std::string& text) {
    const auto colon = text.rfind(':');
    const auto fail = [&] {
        return std::invalid_argument(std::string(option) + " needs HOST:PORT with a loopback host, not \"" + text +
                                     "\"");
    };
    if (colon == std::string::npos || colon == 0) throw fail();
    HostAndPort result;
    result.Host = text.substr(0, colon);
    const std::string port = text.substr(colon + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) throw fail();
    result.Port = std::stoi(port);
    if (result.Port < 1 || result.Port > 65535) throw fail();
    if (result.Host != "localhost") {
        boost::system::error_code error;
        const auto address = boost::asio::ip::make_address(result.Host, error);
        if (error || !address.is_v4() || !address.is_loopback()) throw fail();
    }
    return result;
}

// Handles "--server" and "--status"; false for any other option.
inline bool ApplyLoginOption(std::string_view option, const std::string& value) {
    if (option == "--server") {
        const HostAndPort server = ParseLoopbackHostAndPort(option, value);
        GameServerConfig::SetCustomGameHost(server.Host);
        GameServerConfig::SetCustomGamePort(server.Port);
        return true;
    }
    if (option == "--status") {
        const HostAndPort status = ParseLoopbackHostAndPort(option, value);
        GameServerConfig::SetCustomAuthHost(status.Host);
        GameServerConfig::SetCustomAuthPort(status.Port);
        return true;
    }
    return false;
}

// TOLVAN_SERVER and TOLVAN_STATUS, when set (before the command line, which wins).
inline void ApplyLoginEnvironment() {
    if (const char* server = std::getenv("TOLVAN_SERVER"); server && *server) ApplyLoginOption("--server", server);
    if (const char* status = std::getenv("TOLVAN_STATUS"); status && *status) ApplyLoginOption("--status", status);
}

inline constexpr const char* LoginOptionsUsage =
    "  --server H:P    the game server (a loopback address; default: Config/Environment)\n"
    "  --status H:P    the status endpoint (a loopback address; default: Config/Environment)\n";

// The login part of the first scene, after the start-up object.
inline void BuildLoginScene() { LoginScene::Build(); }

}  // namespace tolvan::app
