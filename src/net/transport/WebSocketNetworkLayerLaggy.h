#pragma once

// A WebSocket layer that delays every message in both directions by a random time in
// [delayMin, delayMax] seconds, keeping their order; for trying the client on a bad
// network. The connection never selects it on its own.

#include "engine/scene/Handle.h"
#include "net/time/ActionDelayer.h"
#include "net/transport/WebSocketNetworkLayer.h"

namespace tolvan {

class WebSocketNetworkLayerLaggy : public WebSocketNetworkLayer {
public:
    WebSocketNetworkLayerLaggy(const protocol::IModuleFactory& moduleFactory, std::shared_ptr<IDispatcher> dispatcher,
                               float delayMin, float delayMax);
    ~WebSocketNetworkLayerLaggy() override;

protected:
    void SendBytes(std::vector<std::uint8_t> bytes) override;
    // Decoded at once, queued after the delay.
    void OnBinaryMessage(std::span<const std::uint8_t> message) override;

private:
    engine::Handle<ActionDelayer> readDelayer;
    engine::Handle<ActionDelayer> writeDelayer;
};

}  // namespace tolvan
