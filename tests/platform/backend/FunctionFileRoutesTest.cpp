// The cloud functions the stand-in answers from files: the MessagePack form of the file's
// JSON for every environment, a scripted answer first, and a file that cannot be served
// named at once; the data folder's own files serve.

#include "platform/backend/FunctionFileRoutes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/backend/IdentityRoutes.h"
#include "platform/engine/WebRequest.h"
#include "tests/core/TempFolder.h"

namespace {

using Engine::WebRequest;

std::shared_ptr<WebRequest> FunctionFileCall(const std::string& url, const std::string& method) {
    const std::string body = method == "POST" ? std::string("\x80") : std::string();  // an empty MessagePack map
    auto request = std::make_shared<WebRequest>(url, method, std::vector<std::uint8_t>(body.begin(), body.end()),
                                                "application/x-msgpack");
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request;
}

void WriteFunctionFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(FunctionFileRoutes, EveryEnvironmentGetsTheFilesMessagePackUnlessAnAnswerIsScripted) {
    const CoreTests::TempFolder folder;
    const std::filesystem::path file = folder.Path() / std::filesystem::path("rates.json");
    WriteFunctionFile(file, R"({"status": 200, "data": {"rates": {"EUR": 0.9}}})");
    Backend::BackendServer backend;
    std::string error;
    ASSERT_TRUE(Backend::AddFunctionFileRoutes(backend, {{"data-currency-rates", file}}, error)) << error;
    ASSERT_TRUE(backend.Start()) << backend.lastError();
    WebRequest::SetCertificateAuthorityFile(backend.certificateFile());

    const nlohmann::json expected = {{"status", 200}, {"data", {{"rates", {{"EUR", 0.9}}}}}};
    for (const auto& [path, method] : {std::pair{"/prod-data-currency-rates", "POST"}, std::pair{"/dev-data-currency-rates", "GET"}}) {
        SCOPED_TRACE(path);
        const auto answer = FunctionFileCall(backend.HttpsUrl(path), method);
        ASSERT_EQ(answer->responseCode(), 200);
        EXPECT_EQ(nlohmann::json::from_msgpack(answer->data()), expected);
    }
    Backend::SetFunctionAnswer(backend.store(), "prod-data-currency-rates", "scripted", "text/plain");
    EXPECT_EQ(FunctionFileCall(backend.HttpsUrl("/prod-data-currency-rates"), "POST")->text(), "scripted");
    EXPECT_EQ(nlohmann::json::from_msgpack(FunctionFileCall(backend.HttpsUrl("/dev-data-currency-rates"), "POST")->data()), expected);
    EXPECT_EQ(FunctionFileCall(backend.HttpsUrl("/prod-data-currency-rates-old"), "POST")->responseCode(), 404);
    WebRequest::SetCertificateAuthorityFile("");
}

TEST(FunctionFileRoutes, AFileThatCannotBeServedIsNamedAndNoRouteIsAdded) {
    const CoreTests::TempFolder folder;
    const std::filesystem::path good = folder.Path() / std::filesystem::path("good.json");
    const std::filesystem::path broken = folder.Path() / std::filesystem::path("broken.json");
    WriteFunctionFile(good, "{}");
    WriteFunctionFile(broken, "{\"deprecation\": ");
    struct Case {
        std::filesystem::path file;
        std::string error;
    };
    for (const Case& c : {Case{folder.Path() / std::filesystem::path("missing.json"), "missing.json: cannot be read"},
                          Case{broken, "broken.json: not JSON"}}) {
        SCOPED_TRACE(c.error);
        Backend::BackendServer backend;
        std::string error;
        EXPECT_FALSE(Backend::AddFunctionFileRoutes(backend, {{"zrt-remote-config", good}, {"data-currency-rates", c.file}}, error));
        EXPECT_EQ(error, c.file.string() + c.error.substr(c.error.find(':')));
        ASSERT_TRUE(backend.Start()) << backend.lastError();
        WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
        EXPECT_EQ(FunctionFileCall(backend.HttpsUrl("/prod-zrt-remote-config"), "POST")->responseCode(), 404);
        WebRequest::SetCertificateAuthorityFile("");
    }
}

TEST(FunctionFileRoutes, TheDataFoldersAnswerFilesAreJson) {
    const std::filesystem::path data = std::filesystem::path(CELLBLOCK_SOURCE_DIR) / "data";
    Backend::BackendServer backend;
    std::string error;
    EXPECT_TRUE(Backend::AddFunctionFileRoutes(backend, Backend::DataFolderFunctions(data), error)) << error;
}

}  // namespace
