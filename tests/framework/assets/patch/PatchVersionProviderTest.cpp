/*
 * Runs patch version lookups against a local HTTP server that serves blobs from a
 * VersionBlobService. A test stores blobs under names built from generation, platform and package,
 * starts PatchVersionProvider::GetVersionNumber, then pumps frames until the callback delivers a
 * map of package name to version. The server answers on its own thread, so the waiting loops mix
 * short real sleeps with frames. The cases cover blobs that can't be used, a failed batch, storage
 * that isn't available yet and storage destroyed in mid-request.
 */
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
#include "tests/framework/assets/patch/VersionBlobService.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace {

using namespace Framework::Patch;
using PatchTests::VersionBlobService;

// The generation picks the blob folder: 3 reads from "patch/versions/g3", while -1 reads from the
// versionCategory folder instead.
PackageInfo PackageAtGeneration(const std::string& name, int generation) {
    PackageInfo p;
    p.Name = name;
    p.generation = generation;
    return p;
}

class PatchVersionProviderServerTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The order matters: the route must exist before the server starts, and Connect needs the
    // started server's address. The platform is set because "Android" is part of each blob name.
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        service.AddRoutes(http);
        http.Start();
        service.Connect(http);
    }
    void TearDown() override {
        VersionBlobService::Disconnect();
        UpdateLoopTest::TearDown();
    }
    // Gives nullopt if the callback never ran, and an empty map if it ran without versions. The
    // wait ends after 1000 rounds of at least 2 ms, so a lookup that hangs fails the test instead
    // of blocking it.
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
        // Extra frames give a wrongly repeated callback the chance to show up in the count.
        Frames(3);
        EXPECT_EQ(calls, 1);
        return result;
    }

    VersionBlobService service;
    EngineTests::LocalHttpServer http;  // stopped first, before what its routes use
};

TEST_F(PatchVersionProviderServerTest, MissingEmptyOrNonNumericBlobsLeaveTheirPackageOut) {
    // Surrounding spaces are accepted, so " 12 " gives 12, but "12a" is rejected whole and not
    // read as 12. Negative numbers are valid versions, and "missing" has no blob at all.
    service.Set("patch/versions/g3/Android/spaced", " 12 ");
    service.Set("patch/versions/g0/Android/empty", "");
    service.Set("patch/versions/g0/Android/word", "12a");
    service.Set("patch/versions/" + PatchVersionProvider::versionCategory + "/Android/1.4.2", "-666");
    const auto versions = Lookup({PackageAtGeneration("spaced", 3), PackageAtGeneration("missing", 0), PackageAtGeneration("empty", 0), PackageAtGeneration("word", 0),
                                  PackageAtGeneration("1.4.2", -1)});
    ASSERT_TRUE(versions);
    EXPECT_EQ(*versions, (PatchVersionProvider::VersionMap{{"spaced", 12}, {"1.4.2", -666}}));
    EXPECT_EQ(service.batches, 1);  // every package in one request
}

TEST_F(PatchVersionProviderServerTest, AFailingServiceGivesAnEmptyResult) {
    service.Set("patch/versions/g0/Android/a", "4");
    // Package "a" has a good blob, yet it is lost too: both names travel in one batch, and the 500
    // fails that batch as a whole.
    service.failing = "patch/versions/g0/Android/broken";
    // No packages at all ends with an empty result too.
    for (const auto& packages : {std::vector<PackageInfo>{PackageAtGeneration("a", 0), PackageAtGeneration("broken", 0)}, std::vector<PackageInfo>{}}) {
        const auto versions = Lookup(packages);
        ASSERT_TRUE(versions);
        EXPECT_TRUE(versions->empty());
    }
}

TEST_F(PatchVersionProviderServerTest, TheLookupWaitsUntilTheBlobStorageIsAvailable) {
    service.Set("patch/versions/g1/Android/a", "9");
    // Must be off before the lookup starts, or the request could go out at once.
    Framework::Online::OnlineSettings::OnlineEnabled = false;
    std::optional<PatchVersionProvider::VersionMap> result;
    PatchVersionProvider::GetVersionNumber({PackageAtGeneration("a", 1)}, [&](const PatchVersionProvider::VersionMap& v) { result = v; });
    Frames(20);  // five seconds of game time
    EXPECT_FALSE(result);
    Framework::Online::OnlineSettings::OnlineEnabled = true;
    for (int i = 0; i < 1000 && !result; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    // An empty optional never equals a map, so running out of rounds above fails here as well.
    EXPECT_EQ(result, (PatchVersionProvider::VersionMap{{"a", 9}}));
}

TEST_F(PatchVersionProviderServerTest, AStorageDestroyedWhileItsBatchIsOnItsWayEndsTheLookupWithNoVersions) {
    service.Set("patch/versions/g1/Android/a", "9");
    service.delayMilliseconds = 300;
    std::optional<PatchVersionProvider::VersionMap> result;
    int calls = 0;
    PatchVersionProvider::GetVersionNumber({PackageAtGeneration("a", 1)}, [&](const PatchVersionProvider::VersionMap& v) {
        ++calls;
        result = v;
    });
    // The service counts a batch before it sleeps out its delay, so once the count is 1 the answer
    // is still up to 300 ms away and the storage can be destroyed in between.
    for (int i = 0; i < 1000 && service.batches == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    ASSERT_EQ(service.batches, 1);
    Engine::Object::Destroy(service.onlineObject.Get());
    for (int i = 0; i < 1000 && calls == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Frame();
    }
    // 400 ms outlasts the service's 300 ms delay, so the late answer falls before the last frames
    // and must not cause a second callback.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the answer arrives for nobody
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, PatchVersionProvider::VersionMap());
}

}  // namespace
