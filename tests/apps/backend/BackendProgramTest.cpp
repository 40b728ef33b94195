// Runs cellblock-backend as a new user would: start it, read where it listens, ask it over
// https with its certificate, stop it with SIGTERM.

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/apps/ChildProgram.h"

namespace {

using Program = AppTests::ChildProgram;

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// The status and body of a GET (or of a POST of the JSON body), trusting only `caFile`;
// status 0 without an answer.
std::pair<long, std::string> Fetch(const std::string& url, const std::string& caFile,
                                   const std::optional<std::string>& post = std::nullopt) {
    CURL* curl = curl_easy_init();
    std::string body;
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    if (post) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post->c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }
    curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    long code = 0;
    if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);
    return {code, body};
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
    // Every route set of the stand-in is served.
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
        {"/api/keyring/query", R"({"entry":{"network":"fb","owner":"1","key":"k"},"auth":{"mode":"fb","token":"t"}})", 200},
        {"/api/idmapper/socialmap-get", R"({"social_ids":[]})", 200},
        {"/api/journal/add", R"({"journalId":"j","kind":"Text","payload":""})", 200},
        {"/api/journal/count", R"({"journalId":"j"})", 200},
        {"/prod-save-metadata", "{}", 401},
    };
    for (const Route& route : routes) EXPECT_EQ(Fetch(fields["https"] + route.path, cert, route.post).first, route.status) << route.path;
    program.Signal(SIGTERM);
    EXPECT_EQ(program.ReadUntil("Stopping"), std::vector<std::string>{"Stopping (SIGTERM)."});
    EXPECT_EQ(program.Wait(), 0);
    // The certificate file it was asked for stays.
    EXPECT_TRUE(std::filesystem::exists(cert));
    std::filesystem::remove(cert);
}

TEST(BackendProgram, HelpAndBadFlagsExitAtOnce) {
    struct Case {
        std::vector<std::string> arguments;
        int code;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: cellblock-backend [--port P] [--http-port Q] [--cert-out FILE]"},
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
