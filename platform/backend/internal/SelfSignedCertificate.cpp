#include "platform/backend/internal/SelfSignedCertificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

namespace Backend::Internal {

namespace {

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

bool RandomSerial(X509* certificate) {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) return false;
    bytes[0] &= 0x7F;  // positive
    BIGNUM* number = BN_bin2bn(bytes, sizeof(bytes), nullptr);
    const bool set = number != nullptr && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate)) != nullptr;
    BN_free(number);
    return set;
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::Make() {
    SelfSignedCertificate made;
    made.key.reset(EVP_EC_gen("P-256"));
    made.certificate.reset(X509_new());
    X509* certificate = made.certificate.get();
    if (made.key == nullptr || certificate == nullptr) return {};
    X509_NAME* name = X509_get_subject_name(certificate);
    const bool built =
        X509_set_version(certificate, 2) == 1 && RandomSerial(certificate) &&
        X509_gmtime_adj(X509_getm_notBefore(certificate), -24L * 60 * 60) != nullptr &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), 30L * 24 * 60 * 60) != nullptr &&
        X509_set_pubkey(certificate, made.key.get()) == 1 &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                                   0) == 1 &&
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Cellblock backend"),
                                   -1, -1, 0) == 1 &&
        X509_set_issuer_name(certificate, name) == 1 &&
        AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE") &&
        AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign") &&
        AddExtension(certificate, NID_ext_key_usage, "serverAuth") &&
        AddExtension(certificate, NID_subject_key_identifier, "hash") &&
        AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
        X509_sign(certificate, made.key.get(), EVP_sha256()) > 0;
    if (!built) return {};
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (bio == nullptr || PEM_write_bio_X509(bio.get(), certificate) != 1) return {};
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    made.pem.assign(data, static_cast<std::size_t>(length));
    return made;
}

}  // namespace Backend::Internal
