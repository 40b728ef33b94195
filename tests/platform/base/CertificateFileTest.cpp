// The count of certificates in a file of trusted authorities: what a program's --ca takes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/CertificateFile.h"
#include "platform/base/File.h"
#include "tests/platform/base/TestCertificate.h"

namespace {

TEST(CertificateFileTest, CountsTheCertificatesThatDecodeAndNothingElse) {
    const std::string certificate = BaseTests::TestCertificatePem;
    std::string broken = certificate;
    broken.replace(broken.find("MIIB"), 4, "####");
    struct Case {
        const char* name;
        std::string text;
        std::size_t certificates;
    };
    const Case cases[] = {
        {"one certificate", certificate, 1},
        {"two with text around them", "issuer A\n" + certificate + "\nissuer B\n" + certificate + "end\n", 2},
        {"empty", "", 0},
        {"plain text", "this is not a certificate\n", 0},
        {"a private key", "-----BEGIN PRIVATE KEY-----\nMIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg\n-----END PRIVATE KEY-----\n", 0},
        {"a block that does not decode", broken, 0},
        {"a block cut short", certificate.substr(0, certificate.size() / 2), 0},
    };
    const std::string path =
        (std::filesystem::temp_directory_path() / ("cellblock-ca-" + std::to_string(::getpid()) + ".pem")).string();
    for (const Case& c : cases) {
        ASSERT_TRUE(Base::File::WriteAllText(path, c.text));
        EXPECT_EQ(Base::CertificateFile::CountCertificates(path), c.certificates) << c.name;
    }
    std::filesystem::remove(path);
    EXPECT_EQ(Base::CertificateFile::CountCertificates(path), std::nullopt) << "a file that is not there";
}

}  // namespace
