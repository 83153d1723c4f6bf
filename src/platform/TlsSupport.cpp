/*
 * Builds a TLS client context that requires a verified peer certificate, then ties each connection
 * to one expected host name or address. PrepareTlsConnection has to run before the handshake,
 * because the handshake checks the name it sets. DescribeTlsFailure reads the verification result
 * from the same SSL object, which must therefore still exist.
 */
#include "platform/TlsSupport.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "platform/Url.h"

namespace tolvan::platform {

std::shared_ptr<boost::asio::ssl::context> MakeClientTlsContext(const std::string& caFile) {
    auto context = std::make_shared<boost::asio::ssl::context>(boost::asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    context->set_default_verify_paths();
    if (!caFile.empty()) context->load_verify_file(caFile);
    context->set_verify_mode(boost::asio::ssl::verify_peer);
    return context;
}

bool PrepareTlsConnection(SSL* ssl, const std::string& host) {
    if (IsIpAddress(host)) {
        // Address literals carry no SNI; the certificate must name the address.
        return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    }
    if (SSL_set_tlsext_host_name(ssl, host.c_str()) != 1) return false;
    SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    return SSL_set1_host(ssl, host.c_str()) == 1;
}

std::string DescribeTlsFailure(const boost::system::error_code& ec, SSL* ssl) {
    std::string text = ec.message();
    if (ssl != nullptr) {
        const long result = SSL_get_verify_result(ssl);
        if (result != X509_V_OK) {
            text += ": ";
            text += X509_verify_cert_error_string(result);
        }
    }
    return text;
}

}  // namespace tolvan::platform
