#pragma once

// The client's side of the WebSocket opening handshake (RFC 6455, 4.1): the upgrade
// request with a fresh key, and the checks of the server's 101 answer.

#include <optional>
#include <string>
#include <string_view>

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/fields.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/system/error_code.hpp>

namespace tolvan::platform {

struct Url;

class WebSocketHandshake {
public:
    // Nothing when the system's random source gives no key.
    static std::optional<WebSocketHandshake> Create();

    // The GET for the URL's target (which holds credentials: it is never logged).
    boost::beast::http::request<boost::beast::http::empty_body> Request(const Url& url) const;

    // For an answer with status 101: what keeps it from completing the upgrade, if
    // anything (a WebSocket handshake error); an extension or subprotocol in the answer is
    // one, since the request asks for none.
    boost::system::error_code Check(const boost::beast::http::response_header<>& response) const;

    // base64(SHA-1(key + the protocol's GUID)).
    static std::string AcceptFor(std::string_view key);

    const std::string& Key() const { return key; }

private:
    explicit WebSocketHandshake(std::string key) : key(std::move(key)) {}

    std::string key;
};

}  // namespace tolvan::platform
