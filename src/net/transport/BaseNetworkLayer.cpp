#include "net/transport/BaseNetworkLayer.h"

#include <exception>
#include <string>

#include "engine/app/Log.h"
#include "net/dispatch/Dispatcher.h"
#include "protocol/BigEndianBinaryReader.h"
#include "protocol/DecodeError.h"

namespace tolvan {

BaseNetworkLayer::BaseNetworkLayer(const protocol::IModuleFactory& moduleFactory_)
    : BaseNetworkLayer(moduleFactory_, nullptr) {}

BaseNetworkLayer::BaseNetworkLayer(const protocol::IModuleFactory& moduleFactory_,
                                   std::shared_ptr<IDispatcher> dispatcher_)
    : dispatcher(std::move(dispatcher_)), moduleFactory(moduleFactory_) {
    if (!dispatcher) dispatcher = std::make_shared<Dispatcher>();
}

void BaseNetworkLayer::ReadAll() {
    while (Read()) {
    }
    FlushDroppedFrames();
}

ModulePtr BaseNetworkLayer::DecodeFrame(std::span<const std::uint8_t> frame) const {
    if (frame.size() < 2) {
        if (droppedFrames.Admit()) {
            engine::Debug::LogErrorFormat("Dropping a received frame of {} bytes: too short for a module id",
                                          frame.size());
        }
        return nullptr;
    }
    const auto id = static_cast<std::int16_t>((frame[0] << 8) | frame[1]);
    try {
        protocol::BigEndianBinaryReader reader(frame);
        reader.ReadInt16();
        std::unique_ptr<protocol::IModule> module = moduleFactory.decodeInstance(id, reader);
        if (!module) {
            if (droppedFrames.Admit()) {
                engine::Debug::LogErrorFormat("Dropping a received frame of {} bytes: no module with id {}",
                                              frame.size(), static_cast<std::uint16_t>(id));
            }
            return nullptr;
        }
        return module;
    } catch (const std::exception& e) {
        if (droppedFrames.Admit()) {
            engine::Debug::LogErrorFormat("Dropping a received frame of {} bytes (module id {}): {}", frame.size(),
                                          static_cast<std::uint16_t>(id), e.what());
        }
        return nullptr;
    }
}

}  // namespace tolvan
