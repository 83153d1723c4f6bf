#pragma once

// What both transports share: the factory that turns a frame's id into a module, the
// dispatcher that receives every decoded module, and the connection-established callback.

#include <memory>
#include <span>

#include "net/INetworkLayer.h"
#include "protocol/IModuleFactory.h"

namespace tolvan {

class BaseNetworkLayer : public INetworkLayer {
public:
    // Without a dispatcher the layer makes a plain Dispatcher of its own.
    explicit BaseNetworkLayer(const protocol::IModuleFactory& moduleFactory);
    BaseNetworkLayer(const protocol::IModuleFactory& moduleFactory, std::shared_ptr<IDispatcher> dispatcher);

    const std::function<void()>& OnConnectionEstablished() const override { return onConnectionEstablished; }
    void SetOnConnectionEstablished(std::function<void()> callback) override {
        onConnectionEstablished = std::move(callback);
    }

    // Read until nothing is left.
    void ReadAll() override;
    void Close() override { Dispose(); }

    IDispatcher& GetDispatcher() const { return *dispatcher; }

protected:
    // One frame as one module. A frame that does not hold a module of the catalogue is
    // logged as an error and gives nullptr; the connection is not touched.
    ModulePtr DecodeFrame(std::span<const std::uint8_t> frame) const;

    std::shared_ptr<IDispatcher> dispatcher;
    const protocol::IModuleFactory& moduleFactory;
    std::function<void()> onConnectionEstablished;
};

}  // namespace tolvan
