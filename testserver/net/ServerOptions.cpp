/*
 * Loads the PEM certificate chain before the private key into a TLS server context, so OpenSSL can
 * check the key against the certificate.
 */
#include "testserver/net/ServerOptions.h"

namespace tolvan::testserver {

std::shared_ptr<boost::asio::ssl::context> MakeServerTlsContext(const ServerOptions& options) {
    auto context = std::make_shared<boost::asio::ssl::context>(boost::asio::ssl::context::tls_server);
    context->use_certificate_chain_file(options.CertFile);
    context->use_private_key_file(options.KeyFile, boost::asio::ssl::context::pem);
    return context;
}

}  // namespace tolvan::testserver
