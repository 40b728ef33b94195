#include "framework/assets/patch/PatchManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/app/SoundManager.h"
#include "framework/app/TrackingManager.h"
#include "framework/assets/patch/AssetsIndexFile.h"
#include "framework/assets/patch/PatchAddresses.h"
#include "framework/assets/patch/PatchHelper.h"
#include "framework/assets/patch/PatchVersionProvider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "tests/framework/assets/AssetsFixture.h"
#include "tests/framework/assets/patch/PatchManagerFixture.h"
#include "tests/platform/engine/LocalHttpServer.h"

namespace {

using namespace Framework::Patch;
using Framework::TrackingManager;
using PatchTests::Hotfix;
using PatchTests::PatchManagerTest;

TEST_F(PatchManagerTest, ANewVersionIsDownloadedIndexedAndAnnounced) {
    Blob(Hotfix, 3);
    PublishedManifest(Hotfix, 3, R"({"Version":3,"Assets":{"Data/items.qrd":"data/items.qrd","UI/main.qrw":"ui/main.qrw"}})");
    Published(Hotfix, "data/items.qrd", "items");
    Published(Hotfix, "ui/main.qrw", "layout");
    PatchManager* m = Make();
    m->PatchInstalled().Add(&PatchHelper::OnPatchInstalled);
    std::vector<std::string> hooks;
    m->InstallFilter().AddFilesInstallFilter({".qrd", ".protoqrd"}, [&](const auto& pairs, const std::string& package) {
        hooks.push_back("data " + package + " " + pairs.at(0).first);
    });
    m->InstallFilter().AddFilesInstallFilter({".qrw", ".protoqrw"}, [&](const auto& pairs, const std::string&) {
        hooks.push_back("layout " + pairs.at(0).first);
    });
    int assetsDownloaded = 0;
    m->AssetDownloaded().Add([&](const std::string&, int done, int total) {
        ++assetsDownloaded;
        EXPECT_EQ(total, 2);
        EXPECT_EQ(done, assetsDownloaded);
    });
    Poll(m);

    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].Success);
    EXPECT_EQ(finished[0].Version, 3);
    EXPECT_EQ(started, std::vector<std::string>{Hotfix});
    EXPECT_EQ(installed, std::vector<std::string>{Hotfix});
    EXPECT_EQ(hooks, (std::vector<std::string>{"data 1.4.2 Data/items.qrd", "layout UI/main.qrw"}));
    EXPECT_EQ(assetsDownloaded, 2);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"PatchingStarted", "PatchingFinished"}));
    const auto& properties = TrackingManager::Instance()->Events().back().Properties;
    EXPECT_EQ(properties.at("Id"), Hotfix);
    EXPECT_EQ(properties.at("Status"), "Success");
    EXPECT_EQ(properties.at("CurrentVersion"), "0");
    EXPECT_EQ(properties.at("ProviderVersion"), "3");
    EXPECT_EQ(properties.at("ManifestVersion"), "3");
    EXPECT_EQ(properties.at("BuildVersion"), "142");
    EXPECT_EQ(m->Version(), 3);
    EXPECT_EQ(m->GetRealPath("Data/items.qrd"), "patch/data/items.qrd");
    EXPECT_EQ(m->GetRealPath("UI/main.qrw"), "patch/ui/main.qrw");
    EXPECT_TRUE(OnDisk("patch/data/items.qrd"));
    const auto mapped = manager->GetPathInfo("Data/items.qrd");
    ASSERT_NE(mapped, nullptr);
    EXPECT_EQ(mapped->Origin(), Framework::AssetManagement::AssetOrigin::PersistentDataPath);
    EXPECT_EQ(m->CurrentStatus(), "");
    EXPECT_EQ(m->CurrentlyDownloaded(), "");
    // The index on disk has the new version.
    const auto reopened = AssetsIndexFile::OpenIndex(m->AmazonPlatformUri(), Hotfix);
    EXPECT_EQ(reopened->Packages.at(Hotfix)->Version, 3);
    EXPECT_EQ(reopened->Assets.at("UI/main.qrw"), "patch/ui/main.qrw");
}

TEST_F(PatchManagerTest, APollWithNothingNewEndsEveryPackageAsSuccessAndDownloadsNothing) {
    Engine::Resources::RegisterText("packages/IncludedPackages", "packed:5\n");
    PatchManager* m = Make();
    ASSERT_TRUE(m->AddPackage("content", Framework::Data::PackageType::Content, -1, true));
    ASSERT_TRUE(m->AddPackage("packed", Framework::Data::PackageType::Content, -1, true));
    m->GetAssetsIndexTable()->Packages.at("content")->Version = 4;
    m->GetAssetsIndexTable()->Packages.at(Hotfix)->Version = 2;
    Blob("content", 4);
    Blob(Hotfix, 2);
    Blob("packed", 5);  // packed with the application, although indexed at 0
    Poll(m);

    ASSERT_EQ(finished.size(), 3u);
    for (const PackageInstall& p : finished) EXPECT_TRUE(p.Success) << p.Name;
    EXPECT_TRUE(EventNames().empty());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Requests("packed", "manifest_5.patch"), 0);
    EXPECT_FALSE(m->IsPatching());
    EXPECT_EQ(m->GetPackageVersion("packed"), 5);
    EXPECT_TRUE(m->IsPackageDownloaded("packed"));
}

TEST_F(PatchManagerTest, TheRemovalVersionErasesThePackageFromTheIndexAndTheDisk) {
    PatchManager* m = Make();
    ASSERT_TRUE(m->AddPackage("content", Framework::Data::PackageType::Content, -1, true));
    m->GetAssetsIndexTable()->UpdateIndex("C/a.qrd", std::string("patch/content/a.qrd"), std::string("content"));
    Write(persistent, "patch/content/a.qrd", std::string("a"));
    Write(persistent, "patch/content.bdlpack", std::string("b"));
    Blob("content", -666);
    Poll(m);

    EXPECT_FALSE(m->IsPackagePending("content"));
    EXPECT_FALSE(m->FileExists("C/a.qrd"));
    EXPECT_FALSE(OnDisk("patch/content"));
    EXPECT_FALSE(OnDisk("patch/content.bdlpack"));
    EXPECT_TRUE(finished.empty());  // no operation for it
    EXPECT_FALSE(AssetsIndexFile::OpenIndex(m->AmazonPlatformUri(), Hotfix)->ContainsPackage("content"));
}

TEST_F(PatchManagerTest, EntriesOfOneBundleMakeOneRequestAndPresentFilesAreNotFetched) {
    Blob(Hotfix, 2);
    PublishedManifest(Hotfix, 2, R"({"Version":2,"Assets":{"A":"pack.bdlpack#a.qrd","B":"pack.bdlpack#b.qrd"}})");
    Published(Hotfix, "pack.bdlpack", "bundle");
    Blob("content", 7);
    PublishedManifest("content", 7, R"({"Version":7,"Assets":{"K":"k/k.qrd"}})");
    Write(persistent, "patch/k/k.qrd", std::string("already here"));
    PatchManager* m = Make();
    ASSERT_TRUE(m->AddPackage("content", Framework::Data::PackageType::Content, -1, false));
    Poll(m);

    EXPECT_EQ(Requests(Hotfix, "pack.bdlpack"), 1);
    EXPECT_EQ(m->GetRealPath("A"), "patch/pack.bdlpack#a.qrd");
    EXPECT_EQ(m->GetRealPath("B"), "patch/pack.bdlpack#b.qrd");
    EXPECT_EQ(m->GetRealPath(Hotfix), "patch/pack.bdlpack");
    // Every file of "content" was present: indexed at its new version without a download.
    EXPECT_EQ(Requests("content", "k/k.qrd"), 0);
    EXPECT_EQ(m->GetRealPath("K"), "patch/k/k.qrd");
    EXPECT_EQ(m->GetPackageVersion("content"), 7);
    EXPECT_EQ(started, std::vector<std::string>{Hotfix});
    EXPECT_EQ(installed, std::vector<std::string>{Hotfix});
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_TRUE(finished[0].Success && finished[1].Success);
}

TEST_F(PatchManagerTest, AFailedOrRefusedVersionEndsFailedWithNothingIndexed) {
    const struct {
        const char* what;
        const char* manifest;  // of version 2
        bool unsafe;
    } cases[] = {
        {"missing file", R"({"Version":2,"Assets":{"X":"x/missing.qrd"}})", false},
        {"not JSON", R"({"Version":2,"Assets":{)", false},
        {"other version", R"({"Version":5,"Assets":{"X":"x/x.qrd"}})", false},
        {"dot-dot path", R"({"Version":2,"Assets":{"X":"x/x.qrd","Y":"../../evil.qrd"}})", true},
        {"escaped dot-dot", R"({"Version":2,"Assets":{"X":"x/x.qrd","Y":"a/\u002e\u002e/\u002e\u002e/evil.qrd"}})", true},
        {"rooted path", R"({"Version":2,"Assets":{"X":"x/x.qrd","Y":"/tmp/evil.qrd"}})", true},
        {"backslash", R"({"Version":2,"Assets":{"X":"x/x.qrd","Y":"a\\..\\..\\evil.qrd"}})", true},
        {"NUL", R"({"Version":2,"Assets":{"X":"x/x.qrd","Y":"a\u0000.qrd"}})", true},
        {"dot-dot id", R"({"Version":2,"Assets":{"X":"x/x.qrd","../Y":"y.qrd"}})", true},
    };
    Published(Hotfix, "x/x.qrd", "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PatchManager::Release();
        std::filesystem::remove_all(persistent + "/patch");
        finished.clear();
        searchFrames.clear();
        installed.clear();
        TrackingManager::Instance()->Clear();
        {
            std::lock_guard guard(lock);
            requests.clear();
        }
        Blob(Hotfix, 2);
        PublishedManifest(Hotfix, 2, c.manifest);
        const int refusedBefore = LoggedWith("Refused the manifest entry");
        PatchManager* m = Make();
        Poll(m);

        ASSERT_EQ(finished.size(), 1u);
        EXPECT_FALSE(finished[0].Success);
        EXPECT_EQ(EventNames(), (std::vector<std::string>{"PatchingStarted", "PatchingFailed"}));
        const auto& properties = TrackingManager::Instance()->Events().back().Properties;
        EXPECT_EQ(properties.at("Status"), "Failed");
        EXPECT_EQ(properties.at("Detail"), std::string(c.manifest).find("\"Version\":5") != std::string::npos
                                               ? "ManifestVersionMismatch"
                                               : "DownloadError");
        EXPECT_TRUE(installed.empty());
        EXPECT_FALSE(m->FileExists("X"));
        EXPECT_EQ(m->Version(), 0);
        if (c.unsafe) {
            EXPECT_EQ(FileRequests(), 0);
            EXPECT_FALSE(OnDisk("patch/x/x.qrd"));
            EXPECT_FALSE(std::filesystem::exists(folder.In("evil.qrd")));
            EXPECT_EQ(LoggedWith("Refused the manifest entry"), refusedBefore + 1);
            EXPECT_NE(properties.at("ErrorMessage").find("Y"), std::string::npos);
        }
    }
}

TEST_F(PatchManagerTest, AFailingInstallHookStillEndsTheUpdate) {
    Blob(Hotfix, 2);
    PublishedManifest(Hotfix, 2, R"({"Version":2,"Assets":{"X":"x/x.qrd"}})");
    Published(Hotfix, "x/x.qrd", "x");
    PatchManager* m = Make();
    m->PatchInstalled().Add([](const PatchInstallInfo&) { throw std::runtime_error("hook broke"); });
    Poll(m);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(finished[0].Success);
    EXPECT_EQ(m->GetRealPath("X"), "patch/x/x.qrd");
    EXPECT_GE(LoggedWith("An install hook of package 1.4.2 failed"), 1);
    EXPECT_EQ(m->DownloadManager().CurrentDownload(), nullptr);
}

TEST_F(PatchManagerTest, UnusablePackageNamesAreRefused) {
    PatchManager* m = Make();
    for (const char* name : {"../up", "/rooted", "a\\b", ""})
        EXPECT_FALSE(m->AddPackage(name, Framework::Data::PackageType::Content, -1, true)) << name;
    m->DownloadPackage("../up");
    EXPECT_FALSE(m->IsPackagePending("../up"));
    EXPECT_TRUE(m->AddPackage("dlc/one", Framework::Data::PackageType::Content, -1, true));
}

TEST_F(PatchManagerTest, TheApplicationHooksTellTheGameLogicAndTheSoundEngines) {
    int dataUpdates = 0;
    std::vector<std::string> banks;
    auto data = Framework::GameLogicProvider::Instance()->DataUpdated().Add([&] { ++dataUpdates; });
    auto bank = Framework::SoundManager::SoundBankUpdated().Add([&](const std::string& name) { banks.push_back(name); });
    PatchHelper::OnGameDataUpdated({{"Data/unbound.qrd", "patch/unbound.qrd"}}, "p");
    PatchHelper::OnSoundbankUpdated({{"Sound/a.bnk", "patch/a.bnk"}}, "voices");
    Framework::GameLogicProvider::Instance()->DataUpdated().Remove(data);
    Framework::SoundManager::SoundBankUpdated().Remove(bank);
    EXPECT_EQ(dataUpdates, 1);
    EXPECT_EQ(banks, std::vector<std::string>{"voices"});
}

// A hotfix download held by the server until the test lets it go.
class PatchManagerSlowTest : public PatchManagerTest {
protected:
    PatchManager* StartSlowDownload() {
        Blob(Hotfix, 2);
        PublishedManifest(Hotfix, 2, R"({"Version":2,"Assets":{"X":"x/x.qrd"}})");
        Published(Hotfix, "x/x.qrd", "x");
        slowPath = std::string(Hotfix) + "/x/x.qrd";
        PatchManager* m = Make();
        m->SetEnabled(true);
        EXPECT_TRUE(RunUntil([&] { return slowStarted.load(); }));
        EXPECT_EQ(m->CurrentlyDownloaded(), Hotfix);
        return m;
    }
};

TEST_F(PatchManagerSlowTest, DownloadPackageCancelsTheRunningDownloadAndPollsAgainSoon) {
    PatchManager* m = StartSlowDownload();
    m->DownloadPackage("extra");
    EXPECT_TRUE(m->IsPackagePending("extra"));
    EXPECT_EQ(m->GetPackageVersion("extra"), 0);
    releaseSlow = true;
    ASSERT_TRUE(RunUntil([&] { return !finished.empty(); }));
    EXPECT_FALSE(finished[0].Success);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"PatchingStarted", "PatchingCancel"}));
    EXPECT_EQ(TrackingManager::Instance()->Events().back().Properties.at("Detail"), "DownloadCanceled");
    EXPECT_FALSE(m->FileExists("X"));
    // The next poll may begin in the very frame the cancelled operation ended.
    ASSERT_TRUE(RunUntil([&] { return searchFrames.back() >= finishedFrames[0]; }, 40));
    // Two seconds are eight frames of the test clock.
    EXPECT_LE(searchFrames.back() - finishedFrames[0], 8);
}

TEST_F(PatchManagerSlowTest, PackageProgressComesFromTheRunningDownloadThenFromTheIndex) {
    PatchManager* m = Make();
    ASSERT_TRUE(m->AddPackage("content", Framework::Data::PackageType::Content, -1, true));
    m->GetAssetsIndexTable()->Packages.at("content")->Version = 4;
    ASSERT_TRUE(m->AddPackage("pending", Framework::Data::PackageType::Content, -1, true));
    Blob("content", 5);
    PublishedManifest("content", 5, R"({"Version":5,"Assets":{"C":"c/c.qrd"}})");
    Published("content", "c/c.qrd", "c");
    slowPath = "content/c/c.qrd";
    EXPECT_FLOAT_EQ(m->GetPackageProgress("content"), 1);  // downloaded, nothing running
    EXPECT_FLOAT_EQ(m->GetPackageProgress("pending"), 0);
    EXPECT_FLOAT_EQ(m->GetPackageProgress("unknown"), 0);
    m->SetEnabled(true);
    ASSERT_TRUE(RunUntil([&] { return slowStarted.load(); }));
    // Version 4 is installed, but the running download of version 5 has nothing yet.
    EXPECT_FLOAT_EQ(m->GetPackageProgress("content"), 0);
    releaseSlow = true;
    ASSERT_TRUE(RunUntil([&] { return m->GetPackageVersion("content") == 5 && !m->IsPatching(); }));
    EXPECT_FLOAT_EQ(m->GetPackageProgress("content"), 1);
}

TEST_F(PatchManagerSlowTest, QuittingDuringAnUpdateCancelsIt) {
    PatchManager* m = StartSlowDownload();
    m->UpdaterSystem()->OnQuit();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(finished[0].Success);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"PatchingStarted", "PatchingCancel"}));
    EXPECT_EQ(TrackingManager::Instance()->Events().back().Properties.at("Detail"), "ApplicationQuit");
    EXPECT_FALSE(m->IsPatching());
    EXPECT_EQ(m->CurrentStatus(), "");
    // The download that ends afterwards reports nothing more and installs nothing.
    releaseSlow = true;
    RunUntil([&] { return m->DownloadManager().CurrentDownload() == nullptr; });
    Frames(3);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(m->FileExists("X"));
}

}  // namespace
