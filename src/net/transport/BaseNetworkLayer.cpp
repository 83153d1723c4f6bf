/*
 * Turns received frames into modules and drains the transport. ReadAll calls the derived class's
 * Read until it returns false; DecodeFrame takes the two-byte id at the front of a frame and hands
 * the reader on to the decoder. A frame that is too short, has an unknown id or fails to decode is
 * logged through one shared rate limit and yields a null pointer.
 */
#include "net/transport/BaseNetworkLayer.h"

#include <exception>
#include <string>

#include "engine/app/Log.h"
#include "net/dispatch/Dispatcher.h"
#include "protocol/BigEndianBinaryReader.h"
#include "protocol/DecodeError.h"
#include "protocol/ModuleCodec.h"
#include "protocol/ModuleFactory.h"

namespace tolvan {

BaseNetworkLayer::BaseNetworkLayer(const protocol::IModuleFactory& moduleFactory_)
    : BaseNetworkLayer(moduleFactory_, nullptr) {}

BaseNetworkLayer::BaseNetworkLayer(const protocol::IModuleFactory& moduleFactory_,
                                   std::shared_ptr<IDispatcher> dispatcher_)
    : dispatcher(std::move(dispatcher_)),
      moduleFactory(moduleFactory_),
      catalogueFactory(&moduleFactory_ == &protocol::ModuleFactory::get()) {
    // GetDispatcher dereferences the pointer without a check, so it has to be set by the end of
    // construction.
    if (!dispatcher) dispatcher = std::make_shared<Dispatcher>();
}

void BaseNetworkLayer::ReadAll() {
    while (Read()) {
    }
    FlushDroppedFrames();
}

namespace {

// The lines of a dropped frame, out of line: decoding every frame that is sound keeps a
// short frame of its own.
[[gnu::noinline]] void LogTooShort(LogRateLimit& limit, std::size_t size) {
    if (limit.Admit()) engine::Debug::LogErrorFormat("Dropping a received frame of {} bytes: too short for a module id", size);
}

[[gnu::noinline]] void LogUnknownId(LogRateLimit& limit, std::size_t size, std::int16_t id) {
    if (limit.Admit()) {
        // Shown unsigned, so an id read as -1 is printed as 65535.
        engine::Debug::LogErrorFormat("Dropping a received frame of {} bytes: no module with id {}", size,
                                      static_cast<std::uint16_t>(id));
    }
}

[[gnu::noinline]] void LogUndecodable(LogRateLimit& limit, std::size_t size, std::int16_t id, const std::exception& e) {
    if (limit.Admit()) {
        engine::Debug::LogErrorFormat("Dropping a received frame of {} bytes (module id {}): {}", size,
                                      static_cast<std::uint16_t>(id), e.what());
    }
}

}  // namespace

ModulePtr BaseNetworkLayer::DecodeFrame(std::span<const std::uint8_t> frame) const {
    // The unchecked read below relies on these two bytes being there.
    if (frame.size() < 2) {
        LogTooShort(droppedFrames, frame.size());
        return nullptr;
    }
    protocol::BigEndianBinaryReader reader(frame);
    const std::int16_t id = reader.ReadInt16Unchecked();
    // A decoder may throw on malformed contents; catching here drops just this frame, so a ReadAll
    // loop can go on to the next.
    try {
        ModulePtr module = catalogueFactory ? protocol::decodeModuleWithId(id, reader)
                                            : moduleFactory.decodeInstance(id, reader);
        if (!module) LogUnknownId(droppedFrames, frame.size(), id);
        return module;
    } catch (const std::exception& e) {
        LogUndecodable(droppedFrames, frame.size(), id, e);
        return nullptr;
    }
}

}  // namespace tolvan
