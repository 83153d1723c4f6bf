/*
 * Runs one WebSocket at a time and separates its events from the dispatching of modules. A message
 * is decoded and queued in the socket's event; Read or ReadAll later takes modules from the queue,
 * and the queue's length pauses and resumes the socket. An open socket that is let go moves to a
 * list outside the layer until its close ends, so the layer can be destroyed meanwhile. Closes and
 * errors only release the socket; the owner notices through IsConnected.
 */
#include "net/transport/WebSocketNetworkLayer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "net/transport/NetworkPoll.h"
#include "platform/IoService.h"
#include "platform/Url.h"
#include "protocol/ModuleCodec.h"

namespace tolvan {

namespace {

// Sockets of disposed layers that are still sending their close frame. Each removes
// itself when its close has ended (or timed out).
std::vector<std::unique_ptr<platform::WebSocketClient>>& ClosingSockets() {
    static std::vector<std::unique_ptr<platform::WebSocketClient>> sockets;
    return sockets;
}

void ForgetClosingSocket(platform::WebSocketClient* socket) {
    auto& sockets = ClosingSockets();
    auto it = std::find_if(sockets.begin(), sockets.end(), [&](const auto& s) { return s.get() == socket; });
    // A socket already forgotten is not in the list, so a further event for it changes nothing.
    if (it == sockets.end()) return;
    // Destroyed inside its own event, which the client allows; moved out first so the
    // list is consistent when the destructor runs.
    std::unique_ptr<platform::WebSocketClient> done = std::move(*it);
    sockets.erase(it);
}

}  // namespace

platform::WebSocketSettings& WebSocketNetworkLayer::DefaultSettings() {
    // Layers copy these settings when constructed, so a change reaches layers made afterwards and
    // not those that exist.
    static platform::WebSocketSettings settings;
    return settings;
}

WebSocketNetworkLayer::WebSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory_)
    : WebSocketNetworkLayer(moduleFactory_, nullptr) {}

WebSocketNetworkLayer::WebSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory_,
                                             std::shared_ptr<IDispatcher> dispatcher_)
    : WebSocketNetworkLayer(moduleFactory_, std::move(dispatcher_), platform::IoService::Main(), DefaultSettings()) {}

WebSocketNetworkLayer::WebSocketNetworkLayer(const protocol::IModuleFactory& moduleFactory_,
                                             std::shared_ptr<IDispatcher> dispatcher_, platform::IoService& io_,
                                             platform::WebSocketSettings settings_)
    : BaseNetworkLayer(moduleFactory_, std::move(dispatcher_)), io(io_), settings(std::move(settings_)) {
    // A virtual call from a constructor runs this class's version; an override in a derived class
    // is not reached here.
    Initialize();
}

WebSocketNetworkLayer::~WebSocketNetworkLayer() { Dispose(); }

void WebSocketNetworkLayer::Initialize() {
    receivedModules.clear();
    readPaused = false;
    beforeQuitListener = engine::Application::AddBeforeQuitListener([this] { HandleBeforeApplicationQuit(); });
}

std::string WebSocketNetworkLayer::BuildUrl(const std::string& baseUrl, const GameserverLoginData& loginData) {
    std::string url = baseUrl;
    // The "?" is appended unconditionally, so baseUrl has to come without a query of its own.
    url += "?token_type=";
    url += platform::UrlEncode(AuthProviderName(loginData.TokenType));
    url += "&token=";
    url += platform::UrlEncode(loginData.Token);
    if (loginData.TokenType != AuthProvider::sas) {
        url += "&sessionId=";
        url += platform::UrlEncode(loginData.SessionId);
        url += "&lang=";
        url += platform::UrlEncode(loginData.Language);
    }
    return url;
}

bool WebSocketNetworkLayer::IsConnected() { return webSocket && webSocket->IsOpen(); }

void WebSocketNetworkLayer::Connect(const std::string& hostname, int /*port*/, const GameserverLoginData& loginData,
                                    int timeout) {
    // The old socket is detached first, so its late events cannot reach this layer and be taken
    // for the new attempt's.
    if (webSocket) ReleaseSocket(true);
    if (&io == &platform::IoService::Main()) NetworkPoll::EnsureInstalled();
    // A copy, so a timeout given for this attempt does not change the settings used by the next
    // one.
    platform::WebSocketSettings attempt = settings;
    if (timeout > 0) attempt.OpenTimeout = std::chrono::milliseconds(timeout);
    webSocket = std::make_unique<platform::WebSocketClient>(io, BuildUrl(hostname, loginData), std::move(attempt));
    webSocket->SetOnOpen([this] { HandleOpen(); });
    webSocket->SetMessageSink(this);
    webSocket->SetOnClosed([this](std::uint16_t code, const std::string& reason) { HandleClosed(code, reason); });
    webSocket->SetOnError([this](const platform::WebSocketError& error) { HandleError(error); });
    // Comes after the handlers are set, so no event of the opening can go unheard.
    webSocket->Open();
}

void WebSocketNetworkLayer::Write(const protocol::IModule& module) {
    if (!webSocket) return;
    SendBytes(protocol::encodeModule(module));
}

// Virtual so that a derived layer can hold back the encoded bytes. The socket is checked again
// because a delayed send may run after it was released.
void WebSocketNetworkLayer::SendBytes(std::vector<std::uint8_t> bytes) {
    if (webSocket) webSocket->SendBinary(bytes);
}

bool WebSocketNetworkLayer::Read() { return ReadNext(); }

void WebSocketNetworkLayer::ReadAll() {
    while (ReadNext()) {
    }
    FlushDroppedFrames();
}

bool WebSocketNetworkLayer::ReadNext() {
    if (receivedModules.empty()) return false;
    ModulePtr module = receivedModules.pop_front();
    // Halving 1023 gives 511, so a paused socket resumes when the queue has shrunk to 511. The gap
    // between the two bounds avoids switching at every module. This precedes Dispatch, so an
    // exception from a handler cannot leave the socket paused.
    if (readPaused && receivedModules.size() <= MaxQueuedModules / 2) SetReadPaused(false);
    dispatcher->Dispatch(std::move(module));
    return true;
}

void WebSocketNetworkLayer::EnqueueModule(ModulePtr&& module) {
    // Queued before the bound is tested: the 1023rd module is kept and triggers the pause, and any
    // still delivered after it are queued too.
    receivedModules.push_back(std::move(module));
    // A server sending faster than the frame loop dispatches is held back through the
    // socket rather than queued without end: memory stays bounded, nothing is dropped.
    if (!readPaused && receivedModules.size() >= MaxQueuedModules) SetReadPaused(true);
}

void WebSocketNetworkLayer::SetReadPaused(bool paused) {
    // The flag changes even without a socket, as when a queue left by a closed connection is
    // drained.
    readPaused = paused;
    if (webSocket) webSocket->SetReadPaused(paused);
}

void WebSocketNetworkLayer::Dispose() {
    // Zero means no listener is registered. The listener captures this layer, so it must be
    // removed before the layer goes; a second Dispose skips both steps.
    if (beforeQuitListener != 0) {
        engine::Application::RemoveBeforeQuitListener(beforeQuitListener);
        beforeQuitListener = 0;
    }
    if (webSocket) ReleaseSocket(true);
}

void WebSocketNetworkLayer::ReleaseSocket(bool closePolitely) {
    // Needs a held socket: Connect and Dispose check for one, and the close and error handlers are
    // called by it. Moving it out first makes IsConnected and HoldsSocket false for anything that
    // runs during the release.
    std::unique_ptr<platform::WebSocketClient> socket = std::move(webSocket);
    socket->SetOnOpen({});
    socket->SetMessageSink(nullptr);
    if (closePolitely && socket->IsOpen()) {
        // The handlers capture the socket, not this layer, which may be gone when the close ends.
        // The pointer stays valid when ownership moves to the list, since the socket object itself
        // does not move.
        platform::WebSocketClient* raw = socket.get();
        socket->SetOnClosed([raw](std::uint16_t, const std::string&) { ForgetClosingSocket(raw); });
        socket->SetOnError([raw](const platform::WebSocketError&) { ForgetClosingSocket(raw); });
        socket->Close(1000);
        ClosingSockets().push_back(std::move(socket));
        return;
    }
    // These handlers still capture this layer, so they are cleared before the socket is destroyed.
    socket->SetOnClosed({});
    socket->SetOnError({});
    // Destroying the client closes its socket at once; nothing is delivered afterwards.
    socket.reset();
}

void WebSocketNetworkLayer::HandleOpen() {
    if (onConnectionEstablished) onConnectionEstablished();
}

void WebSocketNetworkLayer::OnBinaryMessage(std::span<const std::uint8_t> message) {
    // A message that does not decode gives a null module and is not queued.
    if (ModulePtr module = DecodeFrame(message)) EnqueueModule(std::move(module));
}

void WebSocketNetworkLayer::HandleClosed(std::uint16_t /*code*/, const std::string& /*reason*/) {
    // The queue is kept: what arrived before the close is still read and dispatched.
    ReleaseSocket(false);
}

void WebSocketNetworkLayer::HandleError(const platform::WebSocketError& error) {
    // Quitting silences only the logging; the socket is released either way.
    if (!isApplicationQuitting) {
        engine::Debug::LogError("Websocket Error: " + error.Message);
        const std::string status = error.HasResponse() ? fmt::format("Status Code from Server: {0} and Message: {1}",
                                                                     error.StatusCode, error.StatusMessage)
                                                       : std::string();
        // Message "Refused" with status 403 "Forbidden" gives "Refused (Status Code from Server:
        // 403 and Message: Forbidden)". With an empty message the status follows "Unknown Error "
        // instead.
        std::string text = error.Message.empty() ? "Unknown Error " + status : error.Message;
        if (!error.Message.empty() && !status.empty()) text += " (" + status + ")";
        engine::Debug::LogWarningFormat("An error occured: {0}\n", text);
    }
    ReleaseSocket(false);
}

void WebSocketNetworkLayer::HandleBeforeApplicationQuit() { isApplicationQuitting = true; }

std::string WebSocketNetworkLayer::HexDump(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    // Two digits and a space for each byte, one more than needed as the first has no space before
    // it: 0A FF takes 5 of 6 characters.
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace tolvan
