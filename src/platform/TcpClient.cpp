/*
 * Gives blocking connect, read and write calls with time limits over asynchronous socket
 * operations. Each call starts an operation whose handler fills a local result, then Impl::Run
 * drives the private context until that result is there or the time is up. A transfer that times
 * out or fails drops the socket before it throws NetworkError, so the caller has to Connect again.
 * Available and PollReadable only look at the socket and leave the connection as it is.
 */
#include "platform/TcpClient.h"

#include <optional>

#include <poll.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace tolvan::platform {

namespace net = boost::asio;
using tcp = boost::asio::ip::tcp;
using boost::system::error_code;

// The blocking calls run asynchronous operations on a private context for at
// most the time-out, which gives every call a real deadline without threads.
struct TcpClient::Impl {
    // Declared first because the socket and the resolver are built on it and must be destroyed
    // before it.
    net::io_context context;
    tcp::socket socket{context};
    tcp::resolver resolver{context};
    bool connected = false;

    // Runs the started operation until it completes or `timeout` (zero: no
    // limit) passes; on time-out cancels it and waits for the cancellation.
    // Returns the operation's result, or nothing when it timed out.
    std::optional<error_code> Run(const std::optional<error_code>& result, std::chrono::milliseconds timeout) {
        if (timeout.count() > 0) {
            context.run_for(timeout);
        } else {
            context.run();
        }
        // `result` refers to the caller's local, which the handler sets, so a value here means the
        // operation has finished. A context that ran out of work stays stopped and would run
        // nothing in the next call without restart().
        if (result) {
            context.restart();
            return result;
        }
        // Cancelling both lets the same code serve lookups, connects and transfers; the one with
        // nothing pending is unaffected.
        resolver.cancel();
        error_code ignored;
        socket.cancel(ignored);
        context.restart();
        context.run();  // lets the cancelled handler finish before `result` goes away
        context.restart();
        return std::nullopt;
    }

    // Errors are ignored because the socket may never have connected or the peer may be gone, and
    // it must be closed either way.
    void Drop() {
        connected = false;
        error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }
};

TcpClient::TcpClient() : impl(std::make_unique<Impl>()) {}

TcpClient::~TcpClient() { Close(); }

// One deadline covers lookup and connect together: of 5000 ms, a lookup that takes 2000 leaves
// about 3000 for connecting. An earlier connection is closed first, even if the new one then
// fails.
void TcpClient::Connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout) {
    Close();
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto remaining = [&] {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Run takes zero as no limit, so a spent deadline is passed on as 1 ms instead of waiting
        // forever.
        return std::max(left, std::chrono::milliseconds(1));
    };

    tcp::resolver::results_type endpoints;
    error_code ec;
    const auto address = net::ip::make_address(host, ec);
    if (!ec) {
        endpoints = tcp::resolver::results_type::create(tcp::endpoint(address, port), host, std::to_string(port));
    } else {
        std::optional<error_code> result;
        impl->resolver.async_resolve(host, std::to_string(port), [&](error_code e, tcp::resolver::results_type r) {
            result = e;
            endpoints = std::move(r);
        });
        const auto outcome = impl->Run(result, remaining());
        if (!outcome) throw NetworkError(NetworkError::Kind::TimedOut, "Resolving the host timed out");
        if (*outcome)
            throw NetworkError(NetworkError::Kind::Failed, "Resolving the host failed: " + outcome->message());
    }

    std::optional<error_code> result;
    // Tries the endpoints in turn until one accepts, all within the time that is left.
    net::async_connect(impl->socket, endpoints, [&](error_code e, const tcp::endpoint&) { result = e; });
    const auto outcome = impl->Run(result, remaining());
    if (!outcome || *outcome) {
        impl->Drop();
        if (!outcome) throw NetworkError(NetworkError::Kind::TimedOut, "Connecting timed out");
        throw NetworkError(NetworkError::Kind::Failed, "Connecting failed: " + outcome->message());
    }
    // Small writes go out at once instead of being held back to be merged. The error is not
    // checked, so a refused option does not fail the connection.
    impl->socket.set_option(tcp::no_delay(true), ec);
    impl->connected = true;
}

bool TcpClient::IsConnected() const { return impl->connected && impl->socket.is_open(); }

// Zero also stands for not connected and for a failed query.
std::size_t TcpClient::Available() const {
    if (!IsConnected()) return 0;
    error_code ec;
    const auto count = impl->socket.available(ec);
    return ec ? 0 : count;
}

bool TcpClient::PollReadable(std::chrono::microseconds wait) const {
    if (!IsConnected()) return false;
    pollfd entry{};
    entry.fd = impl->socket.native_handle();
    entry.events = POLLIN;
    // Splits the wait into seconds and nanoseconds: 2500000 microseconds become 2 s and 500000000
    // ns.
    const timespec limit{static_cast<time_t>(wait.count() / 1000000),
                         static_cast<long>((wait.count() % 1000000) * 1000)};
    const int ready = ::ppoll(&entry, 1, &limit, nullptr);
    // A hang-up or socket error counts as readable too, so the caller stops waiting and a
    // following Read reports it.
    return ready > 0 && (entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

void TcpClient::Write(std::span<const std::uint8_t> bytes) {
    if (!IsConnected()) throw NetworkError(NetworkError::Kind::Closed, "Not connected");
    if (bytes.empty()) return;
    std::optional<error_code> result;
    // The bytes are not copied. The caller's buffer has to last until the handler has run, which
    // holds because Run does not return before that, even on a time-out.
    net::async_write(impl->socket, net::buffer(bytes.data(), bytes.size()),
                     [&](error_code e, std::size_t) { result = e; });
    const auto outcome = impl->Run(result, sendTimeout);
    if (!outcome) {
        // Part of the bytes may already be sent, so the stream cannot be resumed at a known point.
        impl->Drop();
        throw NetworkError(NetworkError::Kind::TimedOut, "Sending timed out");
    }
    if (*outcome) {
        impl->Drop();
        throw NetworkError(NetworkError::Kind::Failed, "Sending failed: " + outcome->message());
    }
}

// Write returns only once the socket has taken every byte, so nothing is held here to push out.
void TcpClient::Flush() {}

void TcpClient::Read(std::span<std::uint8_t> bytes) {
    if (!IsConnected()) throw NetworkError(NetworkError::Kind::Closed, "Not connected");
    if (bytes.empty()) return;
    std::optional<error_code> result;
    // Completes only when the whole span is filled: if the peer closes after 3 of 8 bytes, the
    // call throws Closed and gives no short read.
    net::async_read(impl->socket, net::buffer(bytes.data(), bytes.size()),
                    [&](error_code e, std::size_t) { result = e; });
    const auto outcome = impl->Run(result, receiveTimeout);
    if (!outcome) {
        impl->Drop();
        throw NetworkError(NetworkError::Kind::TimedOut, "Receiving timed out");
    }
    if (*outcome) {
        const bool eof = *outcome == net::error::eof;
        const std::string message = outcome->message();
        impl->Drop();
        if (eof) throw NetworkError(NetworkError::Kind::Closed, "The peer closed the connection");
        throw NetworkError(NetworkError::Kind::Failed, "Receiving failed: " + message);
    }
}

std::vector<std::uint8_t> TcpClient::Read(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    Read(std::span<std::uint8_t>(bytes));
    return bytes;
}

std::size_t TcpClient::ReadAvailable(std::span<std::uint8_t> bytes) {
    if (!IsConnected()) throw NetworkError(NetworkError::Kind::Closed, "Not connected");
    // With 100 bytes waiting and room for 64 this takes 64 and leaves 36 for the next call. Zero
    // means there was nothing to take, not that the peer has closed.
    const std::size_t count = std::min(Available(), bytes.size());
    if (count == 0) return 0;
    error_code ec;
    // As much is there as is asked for, so the read returns without waiting.
    const std::size_t got = impl->socket.read_some(net::buffer(bytes.data(), count), ec);
    if (ec) {
        const bool eof = ec == net::error::eof;
        const std::string message = ec.message();
        impl->Drop();
        if (eof) throw NetworkError(NetworkError::Kind::Closed, "The peer closed the connection");
        throw NetworkError(NetworkError::Kind::Failed, "Receiving failed: " + message);
    }
    return got;
}

// Can be repeated: on a closed socket it only clears the flag, which Connect and the destructor
// rely on.
void TcpClient::Close() {
    if (impl->socket.is_open()) impl->Drop();
    impl->connected = false;
}

}  // namespace tolvan::platform
