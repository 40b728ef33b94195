// Runs cellblock-account as a new user would, against cellblock-backend started by the test
// on 127.0.0.1: two runs with the same data folder are the same player, and the second
// registers nothing; the command line and an unreachable backend.

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apps/account/AccountOptions.h"
#include "platform/base/File.h"
#include "tests/apps/ChildProgram.h"
#include "tests/apps/ProgramRun.h"
#include "tests/platform/base/TestCertificate.h"

namespace {

namespace fs = std::filesystem;

// "name: value" lines.
std::map<std::string, std::string> Fields(const std::string& text) {
    std::map<std::string, std::string> fields;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 2);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return fields;
}

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The body of a registration on the backend, trusting only `caFile`.
std::string Register(const std::string& base, const std::string& caFile) {
    CURL* curl = curl_easy_init();
    std::string body;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    const std::string url = base + "/api/auth/register";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "{}");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    return body;
}

class AccountProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("account-program-" + std::to_string(::getpid()));
        fs::create_directories(root / "data");
        cert = (root / "backend.pem").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    std::string cert;
};

TEST_F(AccountProgramTest, TwoRunsWithTheSameDataAreTheSamePlayerAndTheSecondRegistersNothing) {
    AppTests::ChildProgram backend(CELLBLOCK_BACKEND_PROGRAM, {"--port", "0", "--cert-out", cert});
    std::map<std::string, std::string> served;
    for (const std::string& line : backend.ReadUntil("Serving until")) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) served[line.substr(0, colon)] = line.substr(colon + 2);
    }
    ASSERT_EQ(served.count("https"), 1u);
    const std::string host = served["https"].substr(std::string("https://").size());
    const std::vector<std::string> words = {"--backend", host, "--ca", cert, "--data", (root / "data").string(), "--seconds", "30"};

    // Standard output holds the results alone, one "name: value" line each; the log goes
    // to standard error.
    const AppTests::Outcome first = AppTests::RunProgram(CELLBLOCK_ACCOUNT_PROGRAM, words);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const auto one = Fields(first.out);
    ASSERT_EQ(one.count("profile"), 1u) << first.out;
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), static_cast<std::ptrdiff_t>(one.size())) << first.out;
    EXPECT_FALSE(one.at("profile").empty());
    EXPECT_EQ(one.at("linked device"), one.at("profile"));
    EXPECT_EQ(one.at("linked facebook"), "-");
    // The save at quit is uploaded before the program ends.
    EXPECT_EQ(one.at("cloud save"), "Sync") << first.out;

    const AppTests::Outcome second = AppTests::RunProgram(CELLBLOCK_ACCOUNT_PROGRAM, words);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    const auto two = Fields(second.out);
    EXPECT_EQ(two.at("profile"), one.at("profile"));
    EXPECT_EQ(two.at("linked device"), one.at("profile"));
    EXPECT_EQ(two.at("cloud save"), "Sync") << second.out;

    // A reinstall on the same device (an empty folder) finds the device's identity.
    fs::create_directories(root / "reinstall");
    std::vector<std::string> reinstallWords = words;
    reinstallWords[5] = (root / "reinstall").string();
    const AppTests::Outcome reinstall = AppTests::RunProgram(CELLBLOCK_ACCOUNT_PROGRAM, reinstallWords, true);
    ASSERT_EQ(reinstall.exitCode, 0) << reinstall.out;
    EXPECT_EQ(Fields(reinstall.out).at("profile"), one.at("profile"));

    // The stand-in numbers the profiles it registers: the next one is the second, so the
    // three runs registered one identity between them.
    EXPECT_EQ(one.at("profile"), "profile-1");
    const std::string next = Register(served["https"], cert);
    EXPECT_NE(next.find("\"profile-2\""), std::string::npos) << next;
}

TEST_F(AccountProgramTest, HelpBadFlagsAnUnreadableCertificateAndAnUnreachableBackend) {
    const AppTests::Outcome help = AppTests::RunProgram(CELLBLOCK_ACCOUNT_PROGRAM, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, AccountApp::AccountUsage());
    EXPECT_NE(help.out.find("(default 20)"), std::string::npos);
    EXPECT_NE(help.out.find("a fresh --data folder on the same machine finds the same account"), std::string::npos);
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--bogus"},
                                                std::vector<std::string>{"--backend", "127.0.0.1:1"},
                                                std::vector<std::string>{"--backend", "x", "--ca", "c", "--data", "d"},
                                                std::vector<std::string>{"--backend", "h:1", "--ca", "c", "--data", "d", "--seconds", "0"}})
        EXPECT_EQ(AppTests::RunProgram(CELLBLOCK_ACCOUNT_PROGRAM, bad).exitCode, 2) << bad[0];

    // A certificate file that is missing, or a folder, is its own error.
    for (const std::string& ca : {(root / "missing.pem").string(), root.string()}) {
        const AppTests::Outcome unreadable = AppTests::RunProgram(
            CELLBLOCK_ACCOUNT_PROGRAM, {"--backend", "127.0.0.1:9", "--ca", ca, "--data", (root / "data").string()}, true);
        EXPECT_EQ(unreadable.exitCode, 1) << ca;
        EXPECT_EQ(unreadable.out, "cellblock-account: cannot read the certificate file '" + ca + "'\n");
    }

    // A readable file that holds no certificate is refused before anything is sent.
    ASSERT_TRUE(Base::File::WriteAllText(cert, "not a certificate\n"));
    const AppTests::Outcome notCertificate = AppTests::RunProgram(
        CELLBLOCK_ACCOUNT_PROGRAM, {"--backend", "127.0.0.1:9", "--ca", cert, "--data", (root / "data").string()}, true);
    EXPECT_EQ(notCertificate.exitCode, 1);
    EXPECT_EQ(notCertificate.out, "cellblock-account: the certificate file '" + cert +
                                      "' holds no certificate (a PEM \"BEGIN CERTIFICATE\" block that decodes)\n");

    // Nobody listens on the discard port.
    ASSERT_TRUE(Base::File::WriteAllText(cert, BaseTests::TestCertificatePem));
    const AppTests::Outcome unreachable = AppTests::RunProgram(
        CELLBLOCK_ACCOUNT_PROGRAM,
        {"--backend", "127.0.0.1:9", "--ca", cert, "--data", (root / "data").string(), "--seconds", "2"}, true);
    EXPECT_EQ(unreachable.exitCode, 1);
    EXPECT_NE(unreachable.out.find("cellblock-account: could not log in at 127.0.0.1:9"), std::string::npos) << unreachable.out;
}

}  // namespace
