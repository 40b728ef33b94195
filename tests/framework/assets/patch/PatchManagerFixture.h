#pragma once
// A patch manager over a temporary persistent folder, with the bucket, the blob storage and
// the version blobs served by a cpp-httplib server on 127.0.0.1 that the fixture starts and
// stops. Tests publish versions, manifests and files, make the manager and run frames.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/app/TrackingManager.h"
#include "framework/assets/patch/PatchAddresses.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/assets/patch/PatchVersionProvider.h"
#include "platform/engine/Time.h"
#include "tests/framework/assets/AssetsFixture.h"
#include "tests/framework/assets/patch/VersionBlobService.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace PatchTests {

using namespace Framework::Patch;
using Framework::TrackingManager;

inline constexpr const char* Hotfix = "1.4.2";  // the application version's hotfix package

class PatchManagerTest : public AssetsTests::AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        UsePlatform(Engine::RuntimePlatform::Android);
        Framework::AppVersion::SetVersionName(Hotfix);
        Framework::AppVersion::SetVersionBuild("142");
        Write(streaming, "Config/patch.config", std::string(R"({"IsEnabled":true,"Bucket":"bucket"})"));
        TrackingManager::Instance()->Clear();
        versionBlobs.AddRoutes(http);
        http.server.Get(R"(/bucket/Android/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string path = req.matches[1].str();
            if (path == slowPath) {
                slowStarted = true;
                for (int i = 0; i < 2500 && !releaseSlow; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            std::lock_guard guard(lock);
            ++requests[path];
            const auto it = files.find(path);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        ExtraRoutes();
        http.Start();
        savedEndpoint = PatchAddresses::ObjectStorageEndpoint;
        PatchAddresses::ObjectStorageEndpoint = http.Url("");
        versionBlobs.Connect(http);
    }
    void TearDown() override {
        releaseSlow = true;
        PatchManager::Release();
        PatchAddresses::ObjectStorageEndpoint = savedEndpoint;
        PatchTests::VersionBlobService::Disconnect();
        Framework::AppVersion::SetVersionName("");
        Framework::AppVersion::SetVersionBuild("");
        TrackingManager::Instance()->Clear();
        AssetsTest::TearDown();
    }

    // Further routes of a derived fixture, added before the server starts.
    virtual void ExtraRoutes() {}

    // The version blob of a package looked up under the build's category.
    void Blob(const std::string& package, int version) {
        versionBlobs.Set("patch/versions/" + PatchVersionProvider::versionCategory + "/Android/" + package, std::to_string(version));
    }
    void Published(const std::string& package, const std::string& path, const std::string& content) {
        std::lock_guard guard(lock);
        files[package + "/" + path] = content;
    }
    void PublishedManifest(const std::string& package, int version, const std::string& json) {
        Published(package, "manifest_" + std::to_string(version) + ".patch", json);
    }
    int Requests(const std::string& package, const std::string& path) {
        std::lock_guard guard(lock);
        return requests[package + "/" + path];
    }
    int FileRequests() {
        std::lock_guard guard(lock);
        int n = 0;
        for (const auto& [path, count] : requests)
            if (path.find("manifest_") == std::string::npos) n += count;
        return n;
    }

    // Made and initialised; detection not started yet.
    PatchManager* Make() {
        PatchManager* m = PatchManager::Instantiate();
        m->Init(Hotfix, nullptr, {".qrd", ".qrw", ".protoqrd", ".protoqrw"});
        m->DownloadFinished().Add([this](const PackageInstall& p) {
            finished.push_back(p);
            finishedFrames.push_back(Engine::Time::frameCount());
        });
        m->DownloadStarted().Add([this](const PackageInstall& p) { started.push_back(p.Name); });
        m->Searching().Add([this] { searchFrames.push_back(Engine::Time::frameCount()); });
        m->PatchInstalled().Add([this](const PatchInstallInfo& info) { installed.push_back(info.Name()); });
        return m;
    }
    // Frames (with real time for the server) until the condition holds; false when it never does.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frame();
        }
        return condition();
    }
    // Starts detection and runs the first poll to its end.
    void Poll(PatchManager* m) {
        m->SetEnabled(true);
        ASSERT_TRUE(RunUntil([&] { return !searchFrames.empty() && !m->IsPatching(); }));
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : TrackingManager::Instance()->Events()) names.push_back(e.Name);
        return names;
    }
    bool OnDisk(const std::string& relative) const { return std::filesystem::exists(persistent + "/" + relative); }

    std::mutex lock;
    PatchTests::VersionBlobService versionBlobs;
    std::map<std::string, std::string> files;
    std::map<std::string, int> requests;
    std::string slowPath;
    std::atomic<bool> slowStarted{false};
    std::atomic<bool> releaseSlow{false};
    std::string savedEndpoint;
    std::vector<PackageInstall> finished;
    std::vector<int> finishedFrames;
    std::vector<std::string> started;
    std::vector<int> searchFrames;
    std::vector<std::string> installed;
    EngineTests::LocalHttpServer http;  // stopped first, before what its routes use
};

}  // namespace PatchTests
