/*
 * Makes the upgrade request and judges the server's answer to it. Create draws the random key,
 * Request puts it in a header, and Check recomputes from it what the server must have answered, so
 * one object has to serve both steps of a connection. Check returns the first rule broken, as a
 * Beast error or as one of the two defined here.
 */
#include "platform/WebSocketHandshake.h"

#include <array>

#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/websocket/error.hpp>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/Url.h"

namespace tolvan::platform {

namespace {

namespace http = boost::beast::http;
using WsError = boost::beast::websocket::error;

std::string Base64(const unsigned char* bytes, std::size_t size) {
    std::string text(4 * ((size + 2) / 3), '\0');
    // EVP_EncodeBlock also writes a terminating zero, which falls on the string's own, and returns
    // the length without it. 16 bytes give 4 * 6 = 24 characters, 20 bytes give 28.
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes, static_cast<int>(size));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

// What the upgrade answer may not hold because the request did not offer it.
enum class Unasked { Extension = 1, Subprotocol };

class UnaskedCategory final : public boost::system::error_category {
public:
    const char* name() const noexcept override { return "tolvan.websocket.handshake"; }
    std::string message(int value) const override {
        switch (static_cast<Unasked>(value)) {
            case Unasked::Extension: return "The server accepted a Sec-WebSocket-Extensions the client did not ask for";
            case Unasked::Subprotocol: return "The server chose a Sec-WebSocket-Protocol the client did not ask for";
        }
        return "The WebSocket handshake answer is not acceptable";
    }
};

// An error_code refers to its category and does not copy it, so the category is static and not a
// local that ends with the call. Unasked starts at 1 because 0 would read as success.
boost::system::error_code MakeError(Unasked what) {
    static const UnaskedCategory category;
    return {static_cast<int>(what), category};
}

// Reads the value as a comma-separated list and ignores case, so "keep-alive, Upgrade" holds
// "upgrade".
bool HasToken(boost::beast::string_view value, boost::beast::string_view token) {
    return http::token_list(value).exists(token);
}

}  // namespace

std::optional<WebSocketHandshake> WebSocketHandshake::Create() {
    std::array<unsigned char, 16> nonce{};
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return std::nullopt;
    return WebSocketHandshake(Base64(nonce.data(), nonce.size()));
}

http::request<http::empty_body> WebSocketHandshake::Request(const Url& url) const {
    // 11 is Beast's way of writing HTTP/1.1.
    http::request<http::empty_body> request(http::verb::get, url.Target, 11);
    request.set(http::field::host, url.HostHeader());
    request.set(http::field::upgrade, "websocket");
    request.set(http::field::connection, "Upgrade");
    request.set(http::field::sec_websocket_key, key);
    request.set(http::field::sec_websocket_version, "13");
    return request;
}

boost::system::error_code WebSocketHandshake::Check(const http::response_header<>& response) const {
    if (response.version() < 11) return WsError::bad_http_version;
    const auto connection = response.find(http::field::connection);
    if (connection == response.end()) return WsError::no_connection;
    if (!HasToken(connection->value(), "upgrade")) return WsError::no_connection_upgrade;
    const auto upgrade = response.find(http::field::upgrade);
    if (upgrade == response.end()) return WsError::no_upgrade;
    if (!HasToken(upgrade->value(), "websocket")) return WsError::no_upgrade_websocket;
    const auto accept = response.find(http::field::sec_websocket_accept);
    if (accept == response.end()) return WsError::no_sec_accept;
    // Compared byte for byte, since case matters in Base64. A match shows that the answer was made
    // for this key and is not, say, a stored one for another request.
    if (accept->value() != AcceptFor(key)) return WsError::bad_sec_accept;
    // The request offers neither an extension nor a subprotocol; an answer that names one
    // would have the frames mean something this client does not read (RFC 6455, 4.1).
    if (response.find(http::field::sec_websocket_extensions) != response.end()) return MakeError(Unasked::Extension);
    if (response.find(http::field::sec_websocket_protocol) != response.end()) return MakeError(Unasked::Subprotocol);
    return {};
}

// The key goes in as its Base64 text, not decoded to the 16 bytes behind it. The 20-byte digest
// becomes 28 characters.
std::string WebSocketHandshake::AcceptFor(std::string_view key) {
    static constexpr std::string_view kGuid = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::string input(key);
    input += kGuid;
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(input.data()), input.size(), digest.data());
    return Base64(digest.data(), digest.size());
}

}  // namespace tolvan::platform
