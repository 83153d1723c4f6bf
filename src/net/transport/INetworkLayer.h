#pragma once

// One connection to the game server, behind which a WebSocket or a raw TCP transport
// carries the encoded modules. Everything runs on the main thread.

#include <functional>
#include <string>

#include "net/login/GameserverLoginData.h"
#include "net/dispatch/IDispatcher.h"

namespace tolvan {

class INetworkLayer {
public:
    virtual ~INetworkLayer() = default;

    virtual const std::function<void()>& OnConnectionEstablished() const = 0;
    virtual void SetOnConnectionEstablished(std::function<void()> callback) = 0;

    virtual bool IsConnected() = 0;
    // `timeout` in milliseconds.
    virtual void Connect(const std::string& hostname, int port, const GameserverLoginData& loginData, int timeout) = 0;
    // Throws protocol::EncodeError when the module cannot be encoded; nothing is sent then.
    virtual void Write(const protocol::IModule& module) = 0;
    // Hands the next received module to the dispatcher; false when none waits.
    virtual bool Read() = 0;
    virtual void Flush() = 0;
    virtual void ReadAll() = 0;
    virtual void Close() = 0;
    virtual void Dispose() = 0;
};

}  // namespace tolvan
