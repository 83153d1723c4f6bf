#pragma once

// The listening socket of an endpoint: 127.0.0.1 on an ephemeral port, an
// accept loop on the server thread, and the connections to close when the
// endpoint goes away.

#include <cstdint>
#include <functional>
#include <vector>

#include <boost/asio/ip/tcp.hpp>

namespace tolvan::testserver {

class ServerThread;

class Listener {
public:
    using OnSocket = std::function<void(boost::asio::ip::tcp::socket)>;

    // Bound and listening once constructed, so Port() is known at once; port 0
    // picks a free port.
    explicit Listener(ServerThread& thread, std::uint16_t port = 0);

    std::uint16_t Port() const { return port; }

    // Starts accepting; every accepted socket goes to `onSocket` on the
    // server thread. The listener must outlive the server thread's run.
    void Start(OnSocket onSocket);

    // Server thread: remembers how to close one live connection.
    void Track(std::function<void()> close);

    // Server thread: stops accepting and closes every tracked connection.
    void CloseAll();

private:
    void AcceptNext();

    ServerThread& thread;
    boost::asio::ip::tcp::acceptor acceptor;
    std::uint16_t port = 0;
    OnSocket onSocket;
    std::vector<std::function<void()>> closers;
};

}  // namespace tolvan::testserver
