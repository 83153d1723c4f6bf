/*
 * Generates keys and certificates with OpenSSL and keeps them as PEM files in a temporary folder
 * for the life of the process. One CA signs a localhost certificate and one for another host, and
 * a second CA signs a further localhost certificate. A client that trusts only CaFile can thus
 * meet a good server, a wrong host name and an unknown issuer. Get builds the whole set on first
 * use, and Check turns a failed step into an exception.
 */
#include "support/TestCertificates.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace tolvan::testsupport {

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("Making test certificates failed: ") + what);
}

KeyPtr MakeKey() {
    KeyPtr key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    Check(key != nullptr, "key");
    return key;
}

// Makes one extension from OpenSSL's text form. The context carries both certificates because some
// values are computed from them: hash from the subject's public key, keyid from the issuer's key
// identifier.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Check(ext != nullptr, "extension");
    Check(X509_add_ext(cert, ext, -1) == 1, "add extension");
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

// Signs `key` as `commonName`; a null issuer makes a self-signed CA.
CertPtr MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey,
                        const char* subjectAltName, long serial) {
    CertPtr cert(X509_new(), &X509_free);
    Check(cert != nullptr, "certificate");
    // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Starting an hour in the past tolerates a clock that runs a little behind; the end lies seven
    // days ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Tolvan tests"), -1, -1,
                               0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // A self-signed certificate is its own signer, so its subject name has to be filled in before
    // it is copied as the issuer name.
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer == nullptr) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        // This identifier is what keyid copies into the certificates the CA signs, so the CA must
        // carry it first.
        AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients match the host against these names, so a certificate with an issuer needs a
        // non-null subjectAltName.
        AddExtension(cert.get(), signer, NID_subject_alt_name, subjectAltName);
        AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid");
    }
    // Signing comes last because the signature covers every field set above. X509_sign returns the
    // signature's size, hence the test for more than zero.
    Check(X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) > 0, "sign");
    return cert;
}

void WriteCertificate(const std::filesystem::path& path, X509* cert) {
    FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr, "open certificate file");
    const bool ok = PEM_write_X509(file, cert) == 1;
    // The file is closed before the result is checked, so a failed write does not leave it open.
    std::fclose(file);
    Check(ok, "write certificate");
}

void WriteKey(const std::filesystem::path& path, EVP_PKEY* key) {
    FILE* file = std::fopen(path.c_str(), "wb");
    Check(file != nullptr, "open key file");
    // No cipher is given, so the key is written unencrypted and loads without a passphrase.
    const bool ok = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(file);
    Check(ok, "write key");
}

CertificatePair WritePair(const std::filesystem::path& dir, const std::string& name, X509* cert, EVP_PKEY* key) {
    CertificatePair pair{(dir / (name + ".crt")).string(), (dir / (name + ".key")).string()};
    WriteCertificate(pair.CertFile, cert);
    WriteKey(pair.KeyFile, key);
    return pair;
}

}  // namespace

const TestCertificates& TestCertificates::Get() {
    // Built once, even when several threads ask at the same time, and destroyed at normal exit,
    // which removes the folder. If the constructor throws, the next call tries again.
    static TestCertificates instance;
    return instance;
}

TestCertificates::TestCertificates() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvan-certs-XXXXXX").string();
    // mkdtemp writes the final name into its argument, so it gets a writable, null-terminated
    // copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    Check(::mkdtemp(buffer.data()) != nullptr, "temporary folder");
    Directory = buffer.data();

    const auto caKey = MakeKey();
    const auto ca = MakeCertificate(caKey.get(), "Tolvan Test CA", nullptr, nullptr, nullptr, 1);
    CaFile = (Directory / "ca.crt").string();
    WriteCertificate(CaFile, ca.get());

    const auto serverKey = MakeKey();
    const auto server =
        MakeCertificate(serverKey.get(), "localhost", ca.get(), caKey.get(), "DNS:localhost,IP:127.0.0.1", 2);
    Server = WritePair(Directory, "server", server.get(), serverKey.get());

    // Signed by the same CA as the server certificate, so only the host name is wrong for a client
    // connecting to localhost.
    const auto otherKey = MakeKey();
    const auto other = MakeCertificate(otherKey.get(), "other.invalid", ca.get(), caKey.get(), "DNS:other.invalid", 3);
    OtherHost = WritePair(Directory, "other-host", other.get(), otherKey.get());

    // This CA's certificate is not written to disk. The pair it signs has the same names as the
    // server's, which leaves the issuer as the only reason to refuse it.
    const auto strangerKey = MakeKey();
    const auto stranger = MakeCertificate(strangerKey.get(), "Unknown Test CA", nullptr, nullptr, nullptr, 4);
    const auto unknownKey = MakeKey();
    const auto unknown = MakeCertificate(unknownKey.get(), "localhost", stranger.get(), strangerKey.get(),
                                         "DNS:localhost,IP:127.0.0.1", 5);
    UnknownCa = WritePair(Directory, "unknown-ca", unknown.get(), unknownKey.get());
}

TestCertificates::~TestCertificates() {
    std::error_code ignored;
    std::filesystem::remove_all(Directory, ignored);
}

}  // namespace tolvan::testsupport
