#pragma once

// Client-side TLS set-up shared by the HTTP and WebSocket clients: the
// certificate chain is always verified against the system store plus an
// optional extra CA file, and the peer must match the host name (or IP
// address) that was asked for. There is no way to turn either check off.

#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>

typedef struct ssl_st SSL;

namespace tolvan::platform {

// A client context verifying peers; throws boost::system::system_error when
// the CA file cannot be loaded.
std::shared_ptr<boost::asio::ssl::context> MakeClientTlsContext(const std::string& caFile);

// Sets SNI (for names, not address literals) and the expected host name or IP
// address on one connection. Returns false when OpenSSL refuses them.
bool PrepareTlsConnection(SSL* ssl, const std::string& host);

// A readable reason for a failed handshake, including why verification failed
// ("certificate verify failed: hostname mismatch").
std::string DescribeTlsFailure(const boost::system::error_code& ec, SSL* ssl);

}  // namespace tolvan::platform
