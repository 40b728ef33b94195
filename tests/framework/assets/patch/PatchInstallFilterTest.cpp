#include "framework/assets/patch/PatchInstallFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/assets/patch/PatchInstallInfo.h"

namespace {

using namespace Framework::Patch;

PatchInstallInfo Info(const std::string& name, int version, const std::vector<std::pair<std::string, std::string>>& assets) {
    PatchManifest manifest;
    manifest.Version = version;
    PatchInstallInfo info(manifest, name);
    for (const auto& [id, path] : assets) info.AddAssets(id, path);
    return info;
}

TEST(PatchInstallInfoTest, GroupsPathsByTheExtensionOfTheirLastSegment) {
    const PatchInstallInfo info = Info("p", 2, {{"a", "patch/d/a.qrd"},
                                                {"b", "patch/pack.bdlpack#ui/b.protoqrw"},
                                                {"c", "patch/d.v2/none"},
                                                {"d", "patch/d/D.QRD"}});
    EXPECT_EQ(info.Version(), 2);
    EXPECT_EQ(info.GetAsset("c"), "patch/d.v2/none");
    EXPECT_EQ(info.GetAsset("x"), std::nullopt);
    ASSERT_NE(info.GetAssetsByExtension(".qrd"), nullptr);
    EXPECT_EQ(*info.GetAssetsByExtension(".qrd"), (PatchInstallInfo::PairList{{"a", "patch/d/a.qrd"}}));
    // Inside a bundle, the inner path's extension; letter case counts.
    EXPECT_EQ(info.GetAssetsByExtension(".protoqrw")->size(), 1u);
    EXPECT_EQ(info.GetAssetsByExtension(".QRD")->size(), 1u);
    // A dot in a folder name gives no extension.
    EXPECT_EQ(info.GetAssetsByExtension(".v2/none"), nullptr);
    EXPECT_EQ(info.Assets().size(), 4u);
}

TEST(PatchInstallFilterTest, ExtensionGroupsRunInRegistrationOrderWithTheirOwnPairs) {
    PatchInstallFilter filter;
    std::vector<std::string> calls;
    filter.AddFilesInstallFilter({".qrd", ".protoqrd"}, [&](const PatchInstallInfo::PairList& pairs, const std::string& package) {
        std::string line = package + ":";
        for (const auto& [id, path] : pairs) line += " " + id;
        calls.push_back(line);
    });
    filter.AddFilesInstallFilter({".bnk"}, [&](const PatchInstallInfo::PairList&, const std::string&) { calls.push_back("bank"); });
    int completed = 0;
    filter.AddPackageInstallFilter("hotfix", [&] { ++completed; }, 4);

    filter.OnPatchInstalled(Info("hotfix", 4, {{"p", "patch/p.protoqrd"}, {"q", "patch/q.qrd"}, {"r", "patch/r.qrd"}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"hotfix: q r", "hotfix: p"}));
    EXPECT_EQ(completed, 1);

    // Files of no registered extension call no extension group.
    calls.clear();
    filter.OnPatchInstalled(Info("other", 1, {{"t", "patch/t.txt"}, {"u", "patch/u"}}));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(completed, 1);
}

TEST(PatchInstallFilterTest, PackageGroupsWaitForEveryNameAtTheirVersion) {
    PatchInstallFilter filter;
    int calls = 0;
    const std::string id = filter.AddPackageInstallFilter(std::vector<std::string>{"a", "b"}, [&] { ++calls; }, 3);
    EXPECT_FALSE(id.empty());
    const struct {
        const char* name;
        int version;
        int callsAfter;
    } steps[] = {{"a", 3, 0}, {"b", 4, 0}, {"b", 3, 1}, {"a", 3, 2}, {"b", 4, 2}, {"a", -1, 3}};
    for (const auto& step : steps) {
        filter.OnPatchInstalled(Info(step.name, step.version, {}));
        EXPECT_EQ(calls, step.callsAfter) << step.name << " " << step.version;
    }
    EXPECT_FALSE(filter.RemovePackageFilter("never-returned"));
    filter.OnPatchInstalled(Info("a", 3, {}));
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(filter.RemovePackageFilter(id));
    EXPECT_FALSE(filter.RemovePackageFilter(id));
    filter.OnPatchInstalled(Info("a", 3, {}));
    EXPECT_EQ(calls, 4);
    // A given id is kept.
    EXPECT_EQ(filter.AddPackageInstallFilter("c", [] {}, 1, std::string("mine")), "mine");
    EXPECT_TRUE(filter.RemovePackageFilter("mine"));
}

}  // namespace
