#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <boost/asio/ssl/context.hpp>

#include "testserver/net/Peer.h"

namespace tolvan::testserver {

struct ServerOptions {
    // The port to listen on (127.0.0.1); 0 picks a free one, as tests always do.
    std::uint16_t Port = 0;
    // Serve TLS with this certificate chain and key (PEM files).
    bool Tls = false;
    std::string CertFile;
    std::string KeyFile;
    // Called while a test waits on this server (see Peer.h).
    Pump WaitPump;
};

// Throws boost::system::system_error when the files cannot be loaded.
std::shared_ptr<boost::asio::ssl::context> MakeServerTlsContext(const ServerOptions& options);

}  // namespace tolvan::testserver
