#pragma once

// The device's own host name and addresses. The headless device has no network beyond
// loopback, so its only address is 127.0.0.1 and nothing the client derives from it
// leaves the machine.

#include <memory>
#include <string>
#include <vector>

namespace tolvan::platform {

class DeviceNetwork {
public:
    virtual ~DeviceNetwork() = default;
    virtual std::string HostName() const = 0;
    // The addresses of that host name, IPv4 and IPv6, as texts.
    virtual std::vector<std::string> HostAddresses(const std::string& hostName) const = 0;

    static DeviceNetwork& Current();
    static void Use(std::unique_ptr<DeviceNetwork> network);
};

class ScriptedDeviceNetwork : public DeviceNetwork {
public:
    std::string Name = "localhost";
    std::vector<std::string> Addresses{"::1", "127.0.0.1"};

    std::string HostName() const override { return Name; }
    std::vector<std::string> HostAddresses(const std::string&) const override { return Addresses; }
};

}  // namespace tolvan::platform
