#pragma once

// What both transports share: the factory that turns a frame's id into a module, the
// dispatcher that receives every decoded module, and the connection-established callback.

#include <memory>
#include <span>

#include "core/LogRateLimit.h"
#include "net/transport/INetworkLayer.h"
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

    // Read until nothing is left; then a count of dropped frames that is due goes out.
    void ReadAll() override;
    void Close() override { Dispose(); }

    IDispatcher& GetDispatcher() const { return *dispatcher; }

protected:
    // One frame as one module. A frame that does not hold a module of the catalogue is
    // logged as an error and gives nullptr; the connection is not touched. A server that
    // sends nothing else gets a few such lines in full, then a count once a second.
    ModulePtr DecodeFrame(std::span<const std::uint8_t> frame) const;
    // The count of dropped frames, when one is due: the end of every ReadAll.
    void FlushDroppedFrames() { droppedFrames.Flush(); }

    std::shared_ptr<IDispatcher> dispatcher;
    const protocol::IModuleFactory& moduleFactory;
    // Whether moduleFactory is the catalogue's own, whose decoding the layer then calls
    // inline: every frame saved the interface's virtual call and the factory's own call.
    const bool catalogueFactory;
    std::function<void()> onConnectionEstablished;

private:
    // Decoding stays a const look at the frame; only the log's bookkeeping changes.
    mutable LogRateLimit droppedFrames{"Dropping received frames that cannot be decoded"};
};

}  // namespace tolvan
