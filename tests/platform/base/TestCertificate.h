#pragma once
// A self-signed certificate in PEM form (CN=cellblock-test) for the tests of what a file of
// trusted authorities holds; only its form matters, nobody serves with it.

namespace BaseTests {

inline constexpr const char* TestCertificatePem =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBijCCAS+gAwIBAgIUTZkkLryE6niNjO2lKRTRjhKf914wCgYIKoZIzj0EAwIw\n"
    "GTEXMBUGA1UEAwwOY2VsbGJsb2NrLXRlc3QwIBcNMjYxMjMwMTYwNzA4WhgPMjEy\n"
    "NjEyMDYxNjA3MDhaMBkxFzAVBgNVBAMMDmNlbGxibG9jay10ZXN0MFkwEwYHKoZI\n"
    "zj0CAQYIKoZIzj0DAQcDQgAECmpX+cGiSihVHQktRv2hqnR2GBVSKL+edXEtileT\n"
    "hqQZ9nunp/MNEAiUHoug0I/LuzXsSOi9/uITAwlKKjGjFaNTMFEwHQYDVR0OBBYE\n"
    "FFmwtWnMe/BGjPLU2RZqM8Hml3w9MB8GA1UdIwQYMBaAFFmwtWnMe/BGjPLU2RZq\n"
    "M8Hml3w9MA8GA1UdEwEB/wQFMAMBAf8wCgYIKoZIzj0EAwIDSQAwRgIhAOX/oYOM\n"
    "3yzB1PhiPoOpoWMNHHZbvgzU+FqimIAJGWtUAiEAwv717uWaLz/Q021SnrmmLgTI\n"
    "Ow3vNFAqzZaBB1d9yBc=\n"
    "-----END CERTIFICATE-----\n";

}  // namespace BaseTests
