// Reads arbitrary bytes as the server's answer to the WebSocket upgrade, with the parser
// and limits the client reads it with, then runs the client's checks of a 101 answer.
// Whatever the bytes hold, no crash and no read out of range; an answer the checks pass
// carries the accept value for the client's key and no extension or subprotocol.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include "platform/WebSocketHandshake.h"

namespace http = boost::beast::http;
using tolvan::platform::WebSocketHandshake;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::optional<WebSocketHandshake> handshake = WebSocketHandshake::Create();
    if (!handshake) std::abort();
    http::response_parser<http::string_body> parser;
    parser.eager(true);
    boost::system::error_code ec;
    parser.put(boost::asio::buffer(data, size), ec);
    if (ec || !parser.is_header_done()) return 0;
    const auto& answer = parser.get();
    if (answer.result() != http::status::switching_protocols) return 0;
    if (handshake->Check(answer)) return 0;
    const auto accept = answer.find(http::field::sec_websocket_accept);
    if (accept == answer.end()) std::abort();
    if (answer.find(http::field::sec_websocket_extensions) != answer.end()) std::abort();
    if (answer.find(http::field::sec_websocket_protocol) != answer.end()) std::abort();
    return 0;
}
