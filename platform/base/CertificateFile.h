#pragma once
// The certificates a PEM file of trusted authorities holds, for the programs that take such a
// file (--ca): a file that holds none would only fail every https request later, without a
// reason a user can act on.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Base::CertificateFile {

// How many X.509 certificates ("-----BEGIN CERTIFICATE-----" blocks that decode) the file
// holds; none when it cannot be read.
std::optional<std::size_t> CountCertificates(std::string_view path);

// Why the file cannot serve as the trusted authorities ("cannot read the certificate file
// 'F'", "the certificate file 'F' holds no certificate ..."); none when it holds one.
std::optional<std::string> Problem(std::string_view path);

}  // namespace Base::CertificateFile
