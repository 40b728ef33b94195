#include "framework/assets/patch/PatchVersionProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace {

using namespace Framework::Patch;

PackageInfo Package(const std::string& name, int generation) {
    PackageInfo p;
    p.Name = name;
    p.generation = generation;
    return p;
}

class PatchVersionProviderServerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        http.server.Get(R"(/raw/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1].str();
            auto it = blobs.find(name);
            if (name == failing) {
                res.status = 500;
                return;
            }
            if (it == blobs.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        http.Start();
        PatchVersionProvider::BlobStorageUrl = http.Url("");
    }
    void TearDown() override {
        PatchVersionProvider::BlobStorageUrl.clear();
        UpdateLoopTest::TearDown();
    }
    std::optional<PatchVersionProvider::VersionMap> Lookup(std::vector<PackageInfo> packages) {
        std::optional<PatchVersionProvider::VersionMap> result;
        int calls = 0;
        PatchVersionProvider::GetVersionNumber(std::move(packages), [&](const PatchVersionProvider::VersionMap& v) {
            ++calls;
            result = v;
        });
        for (int i = 0; i < 1000 && calls == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        Frames(3);
        EXPECT_EQ(calls, 1);
        return result;
    }

    std::map<std::string, std::string> blobs;
    std::string failing;
    EngineTests::LocalHttpServer http;
};

TEST_F(PatchVersionProviderServerTest, MissingEmptyOrNonNumericBlobsLeaveTheirPackageOut) {
    blobs["patch/versions/g3/Android/spaced"] = " 12 ";
    blobs["patch/versions/g0/Android/empty"] = "";
    blobs["patch/versions/g0/Android/word"] = "12a";
    blobs["patch/versions/" + PatchVersionProvider::versionCategory + "/Android/1.4.2"] = "-666";
    const auto versions = Lookup({Package("spaced", 3), Package("missing", 0), Package("empty", 0), Package("word", 0),
                                  Package("1.4.2", -1)});
    ASSERT_TRUE(versions);
    EXPECT_EQ(*versions, (PatchVersionProvider::VersionMap{{"spaced", 12}, {"1.4.2", -666}}));
}

TEST_F(PatchVersionProviderServerTest, AFailingServiceGivesAnEmptyResult) {
    blobs["patch/versions/g0/Android/a"] = "4";
    failing = "patch/versions/g0/Android/broken";
    // No packages at all ends with an empty result too.
    for (const auto& packages : {std::vector<PackageInfo>{Package("a", 0), Package("broken", 0)}, std::vector<PackageInfo>{}}) {
        const auto versions = Lookup(packages);
        ASSERT_TRUE(versions);
        EXPECT_TRUE(versions->empty());
    }
}

TEST_F(PatchVersionProviderServerTest, TheLookupWaitsUntilTheBlobStorageIsAvailable) {
    blobs["patch/versions/g1/Android/a"] = "9";
    PatchVersionProvider::BlobStorageUrl.clear();
    std::optional<PatchVersionProvider::VersionMap> result;
    PatchVersionProvider::GetVersionNumber({Package("a", 1)}, [&](const PatchVersionProvider::VersionMap& v) { result = v; });
    Frames(20);  // five seconds of game time
    EXPECT_FALSE(result);
    PatchVersionProvider::BlobStorageUrl = http.Url("");
    for (int i = 0; i < 1000 && !result; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    EXPECT_EQ(result, (PatchVersionProvider::VersionMap{{"a", 9}}));
}

}  // namespace
