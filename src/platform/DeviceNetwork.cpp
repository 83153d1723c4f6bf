#include "platform/DeviceNetwork.h"

#include <utility>

namespace tolvan::platform {

namespace {
std::unique_ptr<DeviceNetwork>& Slot() {
    static std::unique_ptr<DeviceNetwork> network;
    return network;
}
}  // namespace

DeviceNetwork& DeviceNetwork::Current() {
    if (!Slot()) Slot() = std::make_unique<ScriptedDeviceNetwork>();
    return *Slot();
}

void DeviceNetwork::Use(std::unique_ptr<DeviceNetwork> network) { Slot() = std::move(network); }

}  // namespace tolvan::platform
