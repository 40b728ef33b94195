// Runs cellblock-backend as a new user would: start it, read where it listens, ask it over
// https with its certificate, stop it with SIGTERM.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/apps/ChildProgram.h"
#include "tests/apps/ProgramRun.h"
#include "tests/core/TempFolder.h"
#include "tests/apps/backend/HttpExchange.h"

namespace {

using Program = AppTests::ChildProgram;

using BackendAppTests::Exchange;

// The status and body of a GET (or of a POST of the JSON body), with the identity headers.
std::pair<long, std::string> Fetch(const std::string& url, const std::string& caFile,
                                   const std::optional<std::string>& post = std::nullopt,
                                   const std::vector<std::string>& headers = {}) {
    const BackendAppTests::Answer answer = Exchange(post ? "POST" : "GET", url, caFile, post.value_or(""), headers);
    return {answer.status, answer.body};
}

// "name: value" lines of the program's output.
std::map<std::string, std::string> Fields(const std::vector<std::string>& lines) {
    std::map<std::string, std::string> fields;
    for (const std::string& line : lines) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return fields;
}

TEST(BackendProgram, ServesHttpsWithItsCertificateUntilSigterm) {
    const std::string cert = (std::filesystem::temp_directory_path() / ("backend-program-" + std::to_string(::getpid()) + ".pem")).string();
    Program program(CELLBLOCK_BACKEND_PROGRAM, {"--port", "0", "--http-port", "0", "--cert-out", cert});
    const std::vector<std::string> lines = program.ReadUntil("Serving until");
    std::map<std::string, std::string> fields = Fields(lines);
    ASSERT_EQ(fields.count("https"), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(fields["certificate"], cert);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "-----BEGIN CERTIFICATE-----"), lines.end());
    EXPECT_EQ(Fetch(fields["https"] + "/", cert), (std::pair<long, std::string>{200, "cellblock-backend\n"}));
    EXPECT_EQ(Fetch(fields["http"] + "/", cert).first, 200);
    EXPECT_EQ(Fetch(fields["https"] + "/api/none", cert).first, 404);
    // Every route set of the stand-in is served, to a logged-in player.
    const BackendAppTests::Player player = BackendAppTests::SignUp(fields["https"], cert);
    struct Route {
        std::string path;
        std::optional<std::string> post;
        long status;
    };
    const Route routes[] = {
        {"/api/auth/register", "{}", 200},
        {"/api/time", std::nullopt, 200},
        {"/api/file-storage/raw/user-secrets/fb/1/x", std::nullopt, 401},
        {"/api/file-storage/batch", R"({"names":[]})", 200},
        {"/api/volatile-storage/batch", R"({"Names":[]})", 200},
        {"/api/keyring/query", R"({"entry":{"network":"fb","owner":"1","key":"k"},"auth":{"mode":"fb","token":"t"}})", 401},
        {"/api/idmapper/socialmap-get", R"({"social_ids":[]})", 200},
        {"/api/journal/add", R"({"journalId":"j","kind":"Text","payload":""})", 200},
        {"/api/journal/count", R"({"journalId":"j"})", 200},
        {"/prod-save-metadata", "{}", 404},
        {"/api/mail/pop", std::nullopt, 200},
        {"/api/leaderboardv2/getcount", R"({"ldb_name":"b"})", 200},
    };
    for (const Route& route : routes)
        EXPECT_EQ(Fetch(fields["https"] + route.path, cert, route.post, player.Headers()).first, route.status) << route.path;
    // Without the identity, a player's data is out of reach.
    EXPECT_EQ(Fetch(fields["https"] + "/api/mail/pop", cert, std::nullopt, {"X-VK-ProfileId: " + player.id}).first, 401);
    program.Signal(SIGTERM);
    EXPECT_EQ(program.ReadUntil("Stopping"), std::vector<std::string>{"Stopping (SIGTERM)."});
    EXPECT_EQ(program.Wait(), 0);
    // The certificate file it was asked for stays.
    EXPECT_TRUE(std::filesystem::exists(cert));
    std::filesystem::remove(cert);
}

// The remote configuration and the exchange rates come from the data folder's files, the one
// the program finds above itself; a data folder without them stops it at once, naming the file.
TEST(BackendProgram, TheDataFoldersFilesAnswerTheRemoteConfigurationAndTheExchangeRates) {
    const std::string cert = (std::filesystem::temp_directory_path() / ("backend-data-" + std::to_string(::getpid()) + ".pem")).string();
    Program program(CELLBLOCK_BACKEND_PROGRAM, {"--cert-out", cert});
    std::map<std::string, std::string> fields = Fields(program.ReadUntil("Serving until"));
    ASSERT_EQ(fields.count("https"), 1u);
    const std::filesystem::path files = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data" / "backend";
    for (const auto& [path, file] : {std::pair{"/prod-zrt-remote-config", "remote-config.json"},
                                     std::pair{"/dev-data-currency-rates", "data-currency-rates.json"}}) {
        SCOPED_TRACE(path);
        const BackendAppTests::Answer answer = Exchange("POST", fields["https"] + path, cert, "{}");
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(nlohmann::json::from_msgpack(answer.body), nlohmann::json::parse(std::ifstream(files / file)));
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
    std::filesystem::remove(cert);

    const CoreTests::TempFolder empty;
    const AppTests::Outcome refused = AppTests::RunProgram(CELLBLOCK_BACKEND_PROGRAM, {"--data", empty.Path()}, true);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.out.find("cellblock-backend: " + empty.Path() + "/backend/remote-config.json: cannot be read"), std::string::npos)
        << refused.out;
}

TEST(BackendProgram, HelpAndBadFlagsExitAtOnce) {
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: cellblock-backend [--port P] [--http-port Q] [--cert-out FILE] [--request-deadline S]"},
        {{"--bogus"}, 2, ""},
        {{"--port", "70000"}, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        Program program(CELLBLOCK_BACKEND_PROGRAM, c.arguments);
        const std::vector<std::string> lines = program.ReadUntil("\x01");
        EXPECT_EQ(lines.empty() ? "" : lines[0], c.firstLine);
        EXPECT_EQ(program.Wait(), c.code);
    }
}

}  // namespace
