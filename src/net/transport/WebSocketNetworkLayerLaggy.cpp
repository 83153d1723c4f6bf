/*
 * Adds artificial delay to the WebSocket layer in both directions. Outgoing bytes and decoded
 * incoming modules are wrapped in actions for two delayers on one engine object, and these actions
 * later call the base layer. When a delayer's handle tests false, that direction works without
 * delay.
 */
#include "net/transport/WebSocketNetworkLayerLaggy.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace tolvan {

WebSocketNetworkLayerLaggy::WebSocketNetworkLayerLaggy(const protocol::IModuleFactory& moduleFactory_,
                                                       std::shared_ptr<IDispatcher> dispatcher_, float delayMin,
                                                       float delayMax)
    : WebSocketNetworkLayer(moduleFactory_, std::move(dispatcher_)) {
    engine::GameObject* host = engine::GameObject::Create("NetworkDelayer");
    ActionDelayer* read = host->AddComponent<ActionDelayer>();
    ActionDelayer* write = host->AddComponent<ActionDelayer>();
    read->SetDelay(delayMin, delayMax);
    write->SetDelay(delayMin, delayMax);
    readDelayer = engine::Handle<ActionDelayer>(read);
    writeDelayer = engine::Handle<ActionDelayer>(write);
}

WebSocketNetworkLayerLaggy::~WebSocketNetworkLayerLaggy() {
    // The delayed actions point at this layer; they go with their object at once.
    if (readDelayer) engine::Object::DestroyImmediate(readDelayer->gameObject());
}

void WebSocketNetworkLayerLaggy::SendBytes(std::vector<std::uint8_t> bytes) {
    if (!writeDelayer) return WebSocketNetworkLayer::SendBytes(std::move(bytes));
    // The bytes are already encoded, so later changes to the module do not affect them. The
    // qualified base call is needed: a plain SendBytes would come back here and be delayed again.
    writeDelayer->AddAction(
        [this, bytes = std::move(bytes)]() mutable { WebSocketNetworkLayer::SendBytes(std::move(bytes)); });
}

void WebSocketNetworkLayerLaggy::OnBinaryMessage(std::span<const std::uint8_t> message) {
    if (!readDelayer) return WebSocketNetworkLayer::OnBinaryMessage(message);
    // Decoded now, because the action outlives this call and the span only views the bytes. While
    // delayed, a module is not yet in the queue and does not count towards its bound.
    ModulePtr module = DecodeFrame(message);
    if (!module) return;
    // The delayed action must be copyable; the module still has one owner.
    auto held = std::make_shared<ModulePtr>(std::move(module));
    readDelayer->AddAction([this, held] { EnqueueModule(std::move(*held)); });
}

}  // namespace tolvan
