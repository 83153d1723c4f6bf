#pragma once

// Throwaway TLS material for the tests, made when first asked for: a test CA
// and server certificates signed by it, written as PEM files into a fresh
// temporary folder that is removed when the process ends. No key is ever
// stored in the repository.

#include <filesystem>
#include <string>

namespace tolvan::testsupport {

struct CertificatePair {
    std::string CertFile;
    std::string KeyFile;
};

class TestCertificates {
public:
    // Made once per process (every test runs in its own process).
    static const TestCertificates& Get();

    std::filesystem::path Directory;
    // The CA a client is told to trust.
    std::string CaFile;
    // For "localhost" and 127.0.0.1, signed by the trusted CA.
    CertificatePair Server;
    // For "other.invalid" only, signed by the trusted CA: a host-name mismatch.
    CertificatePair OtherHost;
    // For "localhost" and 127.0.0.1, signed by a CA the client does not know.
    CertificatePair UnknownCa;

    ~TestCertificates();

private:
    TestCertificates();
};

}  // namespace tolvan::testsupport
