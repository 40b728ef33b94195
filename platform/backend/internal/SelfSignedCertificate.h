#pragma once
// A new key pair (EC P-256) and a self-signed certificate for "127.0.0.1" and "localhost",
// valid from a day ago for thirty days. It is its own authority (basic constraints CA), so
// a client trusts it when its PEM is the client's authority file.

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace Backend::Internal {

struct SelfSignedCertificate {
    std::unique_ptr<X509, decltype(&X509_free)> certificate{nullptr, X509_free};
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    std::string pem;  // the certificate

    // Empty (no certificate) when OpenSSL fails.
    static SelfSignedCertificate Make();
};

}  // namespace Backend::Internal
