#pragma once

// The layer between a WebSocket stream and its transport (TCP, or TLS over TCP) whose
// teardown closes the socket at once and reports success.
//
// Beast's own teardown waits, with no limit, for the server to end the connection (and,
// over TLS, for its close_notify). A server that broke the protocol and then keeps the
// connection open would hold the client's read, and with it the failure's cause, forever.
// When the teardown runs, the close frames have been exchanged or the connection is being
// failed: nothing more is to come, so the client need not wait. Success keeps the cause
// the stream found (the protocol error, or the server's close) as the read's result.

#include <utility>

#include <boost/asio/post.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/core/stream_traits.hpp>
#include <boost/system/error_code.hpp>

namespace tolvan::platform {

template <class Stream>
class QuickTeardownStream {
public:
    using next_layer_type = Stream;
    using executor_type = typename Stream::executor_type;

    template <class... Args>
    explicit QuickTeardownStream(Args&&... args) : stream(std::forward<Args>(args)...) {}

    executor_type get_executor() noexcept { return stream.get_executor(); }
    Stream& next_layer() noexcept { return stream; }
    const Stream& next_layer() const noexcept { return stream; }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler) {
        return stream.async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler) {
        return stream.async_write_some(buffers, std::forward<Handler>(handler));
    }

    // Found by the WebSocket stream through argument-dependent lookup.
    template <class Handler>
    friend void async_teardown(boost::beast::role_type, QuickTeardownStream& layer, Handler&& handler) {
        boost::beast::close_socket(boost::beast::get_lowest_layer(layer.stream));
        boost::asio::post(layer.get_executor(), boost::beast::bind_front_handler(std::forward<Handler>(handler),
                                                                                 boost::system::error_code{}));
    }

private:
    Stream stream;
};

}  // namespace tolvan::platform
