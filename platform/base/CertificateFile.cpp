#include "platform/base/CertificateFile.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "platform/base/File.h"

namespace Base::CertificateFile {

std::optional<std::size_t> CountCertificates(std::string_view path) {
    const std::optional<std::vector<std::uint8_t>> bytes = File::ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    if (bytes->empty()) return 0;
    BIO* input = BIO_new_mem_buf(bytes->data(), static_cast<int>(bytes->size()));
    if (input == nullptr) return std::nullopt;
    std::size_t count = 0;
    // Each read skips what lies before the next certificate block; it ends at the file's end
    // or at a block that does not decode.
    while (X509* certificate = PEM_read_bio_X509(input, nullptr, nullptr, nullptr)) {
        X509_free(certificate);
        ++count;
    }
    ERR_clear_error();
    BIO_free(input);
    return count;
}

std::optional<std::string> Problem(std::string_view path) {
    const std::optional<std::size_t> count = CountCertificates(path);
    const std::string quoted = "'" + std::string(path) + "'";
    if (!count) return "cannot read the certificate file " + quoted;
    if (*count == 0)
        return "the certificate file " + quoted + " holds no certificate (a PEM \"BEGIN CERTIFICATE\" block that decodes)";
    return std::nullopt;
}

}  // namespace Base::CertificateFile
