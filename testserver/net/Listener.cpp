/*
 * Binds a loopback port in the constructor, then runs an accept loop in which each completed
 * accept starts the next, until CloseAll closes the acceptor.
 */
#include "testserver/net/Listener.h"

#include "testserver/net/ServerThread.h"

namespace tolvan::testserver {

namespace net = boost::asio;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

Listener::Listener(ServerThread& thread, std::uint16_t requestedPort) : thread(thread), acceptor(thread.Context()) {
    const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), requestedPort);
    acceptor.open(endpoint.protocol());
    // Lets a fixed port be bound again while old connections linger in TIME_WAIT.
    if (requestedPort != 0) acceptor.set_option(tcp::acceptor::reuse_address(true));
    // The error names the port: "address in use" alone does not say which of three it was.
    error_code ec;
    acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec) throw boost::system::system_error(ec, "cannot listen on 127.0.0.1:" + std::to_string(requestedPort));
    port = acceptor.local_endpoint().port();
}

void Listener::Start(OnSocket handler) {
    // Stored before posting, because the accept loop uses it.
    onSocket = std::move(handler);
    thread.Post([this] { AcceptNext(); });
}

void Listener::AcceptNext() {
    acceptor.async_accept([this](error_code ec, tcp::socket socket) {
        // Only a closed acceptor or an aborted accept ends the loop; other errors skip one socket.
        if (ec == net::error::operation_aborted || !acceptor.is_open()) return;
        if (!ec) onSocket(std::move(socket));
        AcceptNext();
    });
}

// Closers stay until CloseAll, so each must tolerate a connection already gone.
void Listener::Track(std::function<void()> close) { closers.push_back(std::move(close)); }

void Listener::CloseAll() {
    error_code ignored;
    acceptor.close(ignored);
    for (auto& close : closers) close();
    closers.clear();
}

}  // namespace tolvan::testserver
