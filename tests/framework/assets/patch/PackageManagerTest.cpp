// The package manager over the patch manager: requests, statuses, progress and callbacks.

#include "framework/assets/patch/PackageManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/PackageData.h"
#include "framework/data/PackageGroup.h"
#include "tests/framework/assets/patch/PatchManagerFixture.h"

namespace {

using namespace Framework::Patch;
using Framework::Data::PackageData;
using Framework::Data::PackageGroup;
using Framework::Data::PackageType;
using PatchTests::PatchManagerTest;

std::shared_ptr<PackageData> PackageWithId(const std::string& id) {
    auto p = std::make_shared<PackageData>();
    p->ID = id;
    return p;
}
std::shared_ptr<PackageGroup> Group(const std::string& id, const std::vector<std::string>& members) {
    auto g = std::make_shared<PackageGroup>();
    g->ID = id;
    g->Packages.emplace();
    for (const std::string& m : members) g->Packages->push_back(PackageWithId(m));
    return g;
}

class PackageManagerTest : public PatchManagerTest {
protected:
    // An indexed package at this version (0: pending).
    void Indexed(PatchManager* m, const std::string& name, int version) {
        ASSERT_TRUE(m->AddPackage(name, PackageType::Content, -1, true));
        m->GetAssetsIndexTable()->Packages.at(name)->Version = version;
    }
    std::vector<std::pair<std::string, bool>> calls;
    PackageAction::Callback Record() {
        return [this](const std::string& name, bool success) { calls.emplace_back(name, success); };
    }
};

TEST_F(PackageManagerTest, RequireOfADownloadedPackageCallsBackInsideTheCall) {
    PatchManager* m = Make();
    Indexed(m, "dlc", 3);
    PackageManager packages;
    EXPECT_TRUE(packages.Require("dlc", Record()));
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{"dlc", true}}));
    EXPECT_TRUE(packages.PackageActions().empty());
    EXPECT_EQ(PackageManager::GetStatus("dlc"), PackageStatus::Downloaded);
    EXPECT_EQ(PackageManager::GetStatus("unknown"), PackageStatus::None);
}

TEST_F(PackageManagerTest, RequireOfAnUnknownPackageCallsBackAfterItsInstallation) {
    Blob(PatchTests::Hotfix, 0);
    Blob("dlc", 2);
    PublishedManifest("dlc", 2, R"({"Version":2,"Assets":{"D/a.qrd":"d/a.qrd"}})");
    Published("dlc", "d/a.qrd", "a");
    PatchManager* m = Make();
    PackageManager packages;
    m->SetEnabled(true);
    EXPECT_FALSE(packages.Require("dlc", Record()));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(PackageManager::GetStatus("dlc"), PackageStatus::Pending);
    std::vector<std::size_t> installedAtCall;
    packages.Require("dlc", [&](const std::string&, bool) { installedAtCall.push_back(installed.size()); });
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{"dlc", true}}));
    EXPECT_EQ(installedAtCall, std::vector<std::size_t>{1});
    EXPECT_TRUE(packages.PackageActions().empty());
    EXPECT_EQ(PackageManager::GetStatus("dlc"), PackageStatus::Downloaded);
    EXPECT_FLOAT_EQ(PackageManager::GetProgress("dlc"), 1);
}

TEST_F(PackageManagerTest, AGroupOfAPendingAndADownloadedPackageAsksForNothing) {
    PatchManager* m = Make();
    Indexed(m, "pending", 0);
    Indexed(m, "done", 4);
    Poll(m);
    const std::size_t polls = searchFrames.size();
    PackageManager packages;
    const auto group = Group("G", {"pending", "done"});
    EXPECT_EQ(PackageManager::GetStatus(*group), PackageStatus::None);
    EXPECT_FALSE(packages.Require(*group, Record()));
    Frames(3);
    EXPECT_EQ(searchFrames.size(), polls);  // no download asked for: detection was not restarted
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(packages.GroupActions().size(), 1u);
    EXPECT_EQ(packages.GroupActions()[0].PackageName, "G");
    EXPECT_FLOAT_EQ(PackageManager::GetProgress(*group), 0.5f);
    EXPECT_FLOAT_EQ(PackageManager::GetProgress(*Group("E", {})), 0);
    EXPECT_EQ(PackageManager::GetStatus(*Group("E", {})), PackageStatus::Downloaded);
    EXPECT_EQ(PackageManager::GetStatus(*Group("D", {"done"})), PackageStatus::Downloaded);
}

TEST_F(PackageManagerTest, GroupActionsWaitForEveryMemberAndGoWithTheirGroup) {
    Blob("a", 1);
    PublishedManifest("a", 1, R"({"Version":1,"Assets":{"A/a.qrd":"a/a.qrd"}})");
    Published("a", "a/a.qrd", "a");
    Blob("b", 4);
    PatchManager* m = Make();
    Indexed(m, "a", 0);
    Indexed(m, "b", 4);
    PackageManager packages;
    packages.UpdateData(Framework::Any(std::make_shared<PackageManager::List>(PackageManager::List{Group("G", {"a", "b"})})));
    EXPECT_FALSE(packages.Require(*packages.Get(std::string("G")), Record()));
    packages.Require(*Group("Gone", {"a"}), Record());  // not in the data
    Poll(m);
    EXPECT_EQ(installed, std::vector<std::string>{"a"});
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, bool>>{{"G", true}}));
    EXPECT_TRUE(packages.GroupActions().empty());
    ASSERT_EQ(packages.GetAllPackages().size(), 2u);
    EXPECT_EQ(packages.GetAllPackages()[1]->ID, "b");
}

}  // namespace
