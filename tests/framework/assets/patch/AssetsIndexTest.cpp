#include "framework/assets/patch/AssetsIndexTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/assets/patch/AssetsIndexFile.h"
#include "framework/assets/patch/PatchConfiguration.h"
#include "framework/assets/patch/PatchModule.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "platform/base/File.h"
#include "platform/engine/Application.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework::Patch;
using Framework::Data::PackageType;
using Bytes = std::vector<std::uint8_t>;

const std::set<std::string> DataExtensions{".qrd", ".qrw", ".protoqrd", ".protoqrw"};

std::shared_ptr<PackageInfo> Package(const std::string& name, int version, PackageType type, int generation) {
    auto p = std::make_shared<PackageInfo>();
    p->Name = name;
    p->Version = version;
    p->Type = type;
    p->generation = generation;
    return p;
}

class AssetsIndexTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        persistent = folder.In("persistent");
        std::filesystem::create_directories(persistent + "/patch");
        Engine::Application::SetPersistentDataPath(persistent);
    }
    // Writes a patch file and indexes it for the package.
    void Install(AssetsIndexTable& index, const std::string& id, const std::string& path, const std::string& package) {
        const std::string file = persistent + "/" + path.substr(0, path.find('#'));
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        ASSERT_TRUE(Base::File::WriteAllText(file, id));
        index.UpdateIndex(id, path, package);
    }
    bool Exists(const std::string& path) const { return std::filesystem::exists(persistent + "/" + path); }
    static std::set<std::string> Ids(const AssetsIndexTable& index) {
        std::set<std::string> ids;
        for (const auto& [id, path] : index.Assets) ids.insert(id);
        return ids;
    }
    bool Save(const AssetsIndexTable& index) {
        PatchConfiguration on;
        on.IsEnabled = true;
        return AssetsIndexFile::SaveIndex(&index, &on);
    }

    CoreTests::TempFolder folder;
    std::string persistent;
};

TEST_F(AssetsIndexTest, APopulatedIndexWrittenAndReadBackGivesTheSameMaps) {
    AssetsIndexTable index;
    index.Version = 3;
    index.AppVersion = "1.4.2";
    index.UpdateIndex("Data/Sounds.qrd", "patch/Data/Sounds.qrd", "1.4.2");
    index.UpdateIndex("ui/Main.qrw", "patch/ui.bdlpack#Main.qrw", "1.4.2");
    index.UpdateIndex("ui/Main.qrw", "patch/ui.bdlpack#Main.qrw", "dlc");
    index.UpdateIndex("1.4.2", "patch/1.4.2.zip", std::nullopt);
    index.AddPackage(Package("1.4.2", 7, PackageType::Hotfix, -1));
    index.AddPackage(Package("dlc", 0, PackageType::Content, 2));
    ASSERT_TRUE(Save(index));
    // Nothing is left beside the index.
    EXPECT_EQ(std::vector<std::string>{AssetsIndexFile::IndexPath()}, Base::Directory::ListFiles(persistent + "/patch"));

    const auto read = AssetsIndexFile::OpenIndex(std::string("https://host/b/Android/"), "1.4.2");
    EXPECT_EQ(read->Assets, index.Assets);
    EXPECT_EQ(read->PackagesByAsset, index.PackagesByAsset);
    EXPECT_EQ(read->PackagesByAsset.at("1.4.2"), std::nullopt);
    EXPECT_EQ(read->OwnersByAsset, index.OwnersByAsset);
    EXPECT_EQ(read->Version, 3);
    EXPECT_EQ(read->AppVersion, "1.4.2");
    ASSERT_EQ(read->Packages.size(), 2u);
    for (const auto& [name, p] : index.Packages) {
        const PackageInfo& back = *read->Packages.at(name);
        EXPECT_EQ(back.Name, p->Name);
        EXPECT_EQ(back.Version, p->Version);
        EXPECT_EQ(back.Type, p->Type);
        EXPECT_EQ(back.generation, p->generation);
        EXPECT_EQ(back.ManifestUrl, "https://host/b/Android/" + name + "/manifest.patch");
    }
}

TEST_F(AssetsIndexTest, ByteFormsOfANewIndexAndOfANegativeGeneration) {
    EXPECT_EQ(AssetsIndexFile::Encode(AssetsIndexTable()), (Bytes{0x10, 0x00}));
    AssetsIndexTable index;
    index.AddPackage(Package("p", 1, PackageType::Content, -1));
    const Bytes expected{0x10, 0x00, 0x1a, 0x17, 0x0a, 0x01, 'p', 0x12, 0x12, 0x0a, 0x01, 'p', 0x10, 0x01, 0x18, 0x01,
                         0x20, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
    EXPECT_EQ(AssetsIndexFile::Encode(index), expected);
    // The same through the type model's keys.
    RegisterPatchModule();
    Framework::Data::ProtobufSerializer serializer;
    const auto shared = std::make_shared<AssetsIndexTable>(index);
    EXPECT_EQ(serializer.Write(Framework::Any(shared)), expected);
    const auto read = serializer.Read(Framework::TypeOf<AssetsIndexTable>(), expected);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AsShared<AssetsIndexTable>()->Packages.at("p")->generation, -1);
    EXPECT_EQ(serializer.GetKeyImpl(Framework::TypeOf<PackageInfo>()), 45);
    EXPECT_EQ(serializer.GetKeyImpl(Framework::TypeOf<PackageEntry>()), 52);
}

TEST_F(AssetsIndexTest, AnUnreadableIndexFileGivesAnEmptyIndexAndALogLine) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"garbage", {0xff, 0xff, 0xff}},
        {"cut short", {0x0a, 0x05, 0x0a, 0x01}},
        {"package type 7", {0x1a, 0x09, 0x0a, 0x01, 'p', 0x12, 0x04, 0x10, 0x01, 0x18, 0x07}},
        {"entry without key", {0x0a, 0x03, 0x12, 0x01, 'x'}},
        {"repeated key", {0x0a, 0x03, 0x0a, 0x01, 'a', 0x0a, 0x03, 0x0a, 0x01, 'a'}},
        {"package entry without package", {0x1a, 0x03, 0x0a, 0x01, 'p'}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Base::File::WriteAllBytes(AssetsIndexFile::IndexPath(), c.bytes));
        const int before = LoggedWith("Cannot read the asset index");
        const auto index = AssetsIndexFile::OpenIndex(std::nullopt, "1.4.2");
        EXPECT_TRUE(index->Assets.empty() && index->Packages.empty() && !index->AppVersion) << c.what;
        EXPECT_EQ(LoggedWith("Cannot read the asset index"), before + 1) << c.what;
    }
    // A missing file and an empty one are a new index, silently.
    ASSERT_TRUE(Base::File::WriteAllBytes(AssetsIndexFile::IndexPath(), Bytes{}));
    EXPECT_TRUE(AssetsIndexFile::OpenIndex(std::nullopt, "1.4.2")->Assets.empty());
    ASSERT_TRUE(Base::File::Delete(AssetsIndexFile::IndexPath()));
    EXPECT_TRUE(AssetsIndexFile::OpenIndex(std::nullopt, "1.4.2")->Assets.empty());
    EXPECT_EQ(LoggedWith("Cannot read the asset index"), 6);
}

TEST_F(AssetsIndexTest, AnApplicationUpdateRemovesDataAndLayoutAssets) {
    AssetsIndexTable index;
    index.AppVersion = "1.0";
    Install(index, "Data/Sounds.qrd", "patch/Data/Sounds.qrd", "p");
    Install(index, "Data/Sounds.protoqrd", "patch/Data/Sounds.protoqrd", "p");
    Install(index, "Windows/Main.qrw", "patch/ui.bdlpack#Windows/Main.qrw", "p");
    Install(index, "Windows/Main.protoqrw", "patch/Windows/Main.protoqrw", "p");
    Install(index, "Textures/a.png", "patch/Textures/a.png", "p");
    index.AddPackage(Package("p", 2, PackageType::Content, 0));

    // The same version twice removes nothing.
    index.UpdateAppVersion(std::string("1.0"), DataExtensions);
    EXPECT_EQ(index.Assets.size(), 5u);

    index.UpdateAppVersion(std::string("1.1"), DataExtensions);
    EXPECT_EQ(Ids(index), std::set<std::string>{"Textures/a.png"});
    EXPECT_EQ(index.AppVersion, "1.1");
    EXPECT_EQ(index.Packages.size(), 1u);
    for (const char* path : {"patch/Data/Sounds.qrd", "patch/Data/Sounds.protoqrd", "patch/ui.bdlpack", "patch/Windows/Main.protoqrw"})
        EXPECT_FALSE(Exists(path)) << path;
    EXPECT_TRUE(Exists("patch/Textures/a.png"));
}

TEST_F(AssetsIndexTest, AFailedMigrationDropsTheDataMappingsAndForgetsThePackages) {
    AssetsIndexTable index;
    index.AppVersion = "1.0";
    Install(index, "Data/A.qrd", "patch/Data/A.qrd", "p");
    Install(index, "Textures/a.png", "patch/Textures/a.png", "p");
    // A file that cannot be deleted: "locked" is a folder of a read-only file system.
    std::filesystem::create_directory_symlink("/proc/self", persistent + "/locked");
    index.UpdateIndex("Data/Status.qrd", "locked/status", "p");
    index.AddPackage(Package("p", 2, PackageType::Content, 0));

    index.UpdateAppVersion(std::string("1.1"), DataExtensions);
    EXPECT_EQ(Ids(index), std::set<std::string>{"Textures/a.png"});
    EXPECT_FALSE(Exists("patch/Data/A.qrd"));
    EXPECT_TRUE(index.Packages.empty());
    EXPECT_EQ(index.AppVersion, "");  // the next start migrates again
    EXPECT_EQ(LoggedWith("Failed to migrate previous patch & bundle from 1.0 to 1.1 : Cannot delete file"), 1);
}

TEST_F(AssetsIndexTest, PathsLeavingThePersistentFolderAreNeverDeleted) {
    const std::string outside = folder.In("outside.qrd");
    ASSERT_TRUE(Base::File::WriteAllText(outside, "keep"));
    AssetsIndexTable index;
    const std::string paths[] = {"../outside.qrd", "patch/../../outside.qrd", outside, "patch\\..\\..\\outside.qrd",
                                 std::string("patch/a\0b", 9)};
    for (const std::string& path : paths) index.UpdateIndex("Data/" + std::to_string(index.Assets.size()) + ".qrd", path, "p");
    index.DeleteAssets(DataExtensions);
    EXPECT_TRUE(index.Assets.empty());
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_EQ(LoggedWith("Refused the path"), 5);
}

TEST_F(AssetsIndexTest, OpeningDropsHotfixPackagesOfOtherApplicationVersions) {
    AssetsIndexTable index;
    Install(index, "Data/Old.qrd", "patch/Data/Old.qrd", "1.0");
    Install(index, "Data/New.qrd", "patch/Data/New.qrd", "1.1");
    Install(index, "Textures/dlc.png", "patch/Textures/dlc.png", "dlc");
    index.UpdateIndex("1.0", "patch/1.0.pack", std::nullopt);
    index.AddPackage(Package("1.0", 3, PackageType::Hotfix, -1));
    index.AddPackage(Package("1.1", 1, PackageType::Hotfix, -1));
    index.AddPackage(Package("dlc", 1, PackageType::Content, 0));
    ASSERT_TRUE(Save(index));

    const auto read = AssetsIndexFile::OpenIndex(std::nullopt, "1.1");
    EXPECT_EQ(read->Packages.count("1.0"), 0u);
    EXPECT_EQ(read->Packages.size(), 2u);
    EXPECT_EQ(Ids(*read), (std::set<std::string>{"Data/New.qrd", "Textures/dlc.png"}));
    EXPECT_FALSE(Exists("patch/Data/Old.qrd"));
    EXPECT_TRUE(Exists("patch/Data/New.qrd"));
    // Opening does not write the file.
    EXPECT_EQ(AssetsIndexFile::OpenIndex(std::nullopt, "1.1")->Packages.size(), 2u);
}

// Several packages indexing one id: removing one takes only what no other still indexes.
TEST_F(AssetsIndexTest, RemovingAPackageLeavesWhatAnotherPackageStillIndexes) {
    struct Installed {
        std::string id, path, package;
    };
    struct Case {
        const char* name;
        std::vector<Installed> installs;
        bool reopen;  // saved and opened again before the removals
        std::vector<std::string> removals;
        std::map<std::string, std::string> assets;  // afterwards
        std::vector<std::string> present, absent;   // files afterwards
    };
    const Installed a{"Data/A.qrd", "patch/first/A.qrd", "first"}, b{"Data/A.qrd", "patch/second/A.qrd", "second"};
    const Case cases[] = {
        {"the first goes: the id maps to the second's file", {a, b}, false, {"first"},
         {{"Data/A.qrd", "patch/second/A.qrd"}}, {"patch/second/A.qrd"}, {"patch/first/A.qrd"}},
        {"the same after a restart", {a, b}, true, {"first"},
         {{"Data/A.qrd", "patch/second/A.qrd"}}, {"patch/second/A.qrd"}, {"patch/first/A.qrd"}},
        {"the second goes: the id maps to the first's file again", {a, b}, true, {"second"},
         {{"Data/A.qrd", "patch/first/A.qrd"}}, {"patch/first/A.qrd"}, {"patch/second/A.qrd"}},
        {"both go", {a, b}, true, {"first", "second"}, {}, {}, {"patch/first/A.qrd", "patch/second/A.qrd"}},
        {"one file for both stays while one indexes it",
         {a, {"Data/A.qrd", "patch/first/A.qrd", "second"}}, true, {"first"},
         {{"Data/A.qrd", "patch/first/A.qrd"}}, {"patch/first/A.qrd"}, {}},
        {"a bundle stays while another package's id is in it",
         {{"ui/Main.qrw", "patch/ui.bdlpack#Main.qrw", "first"}, {"ui/Shop.qrw", "patch/ui.bdlpack#Shop.qrw", "first"},
          {"ui/Shop.qrw", "patch/ui.bdlpack#Shop.qrw", "second"}},
         true, {"first"}, {{"ui/Shop.qrw", "patch/ui.bdlpack#Shop.qrw"}}, {"patch/ui.bdlpack"}, {}},
        {"a package that indexes again serves again", {a, b, a}, true, {"first"},
         {{"Data/A.qrd", "patch/second/A.qrd"}}, {"patch/second/A.qrd"}, {"patch/first/A.qrd"}},
        {"three packages: the last one left serves", {a, b, {"Data/A.qrd", "patch/third/A.qrd", "third"}}, true,
         {"third", "first"}, {{"Data/A.qrd", "patch/second/A.qrd"}}, {"patch/second/A.qrd"},
         {"patch/first/A.qrd", "patch/third/A.qrd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(persistent + "/patch");
        std::filesystem::create_directories(persistent + "/patch");
        auto index = std::make_shared<AssetsIndexTable>();
        for (const Installed& i : c.installs) {
            Install(*index, i.id, i.path, i.package);
            if (!index->ContainsPackage(i.package)) index->AddPackage(Package(i.package, 1, PackageType::Content, 0));
        }
        if (c.reopen) {
            ASSERT_TRUE(Save(*index));
            index = AssetsIndexFile::OpenIndex(std::nullopt, "1.0");
        }
        for (const std::string& name : c.removals) index->RemovePackage(name);
        std::map<std::string, std::string> assets;
        for (const auto& [id, path] : index->Assets) assets[id] = path.value_or("none");
        EXPECT_EQ(assets, c.assets);
        for (const std::string& path : c.present) EXPECT_TRUE(Exists(path)) << path;
        for (const std::string& path : c.absent) EXPECT_FALSE(Exists(path)) << path;
        for (const auto& [id, path] : c.assets) EXPECT_TRUE(index->PackagesByAsset.at(id)) << id;
        // The packages left are still listed.
        std::set<std::string> left, listed;
        for (const Installed& i : c.installs) left.insert(i.package);
        for (const std::string& name : c.removals) left.erase(name);
        for (const auto& [name, package] : index->Packages) listed.insert(name);
        EXPECT_EQ(listed, left);
    }
}

TEST_F(AssetsIndexTest, AnIndexWithoutOwnerEntriesGivesEachIdItsFirstPackageAsItsOwner) {
    AssetsIndexTable index;
    index.UpdateIndex("Data/A.qrd", "patch/a/A.qrd", "first");
    index.UpdateIndex("Data/A.qrd", "patch/b/A.qrd", "second");
    index.UpdateIndex("Data/B.qrd", "patch/b/B.qrd", "second");
    index.UpdateIndex("second", "patch/second.pack", std::nullopt);
    // Only the id with two owners needs owner entries; the rest reads as before.
    const auto both = AssetsIndexFile::Decode(*AssetsIndexFile::Encode(index));
    ASSERT_TRUE(both);
    EXPECT_EQ(both->OwnersByAsset, index.OwnersByAsset);
    EXPECT_EQ(both->OwnersByAsset.count("second"), 0u);

    // The older form: no owner entries at all.
    index.OwnersByAsset.clear();
    const auto older = AssetsIndexFile::Decode(*AssetsIndexFile::Encode(index));
    ASSERT_TRUE(older);
    using Owner = AssetsIndexTable::AssetOwner;
    const AssetsIndexTable::OwnerMap expected{{"Data/A.qrd", {Owner{"first", "patch/b/A.qrd"}}},
                                              {"Data/B.qrd", {Owner{"second", "patch/b/B.qrd"}}}};
    EXPECT_EQ(older->OwnersByAsset, expected);
    EXPECT_EQ(older->Assets, index.Assets);
}

// An entry filed under another package's name would make that package's removal delete the
// other's files: it is dropped as damage, and the rest of the index stays.
TEST_F(AssetsIndexTest, APackageEntryUnderAnotherNameIsDroppedAndTheOthersStay) {
    struct Case {
        const char* name;
        std::string key;
        std::optional<std::string> held;  // the Name inside the entry
    };
    const Case cases[] = {
        {"another package's name", "1.0", std::string("dlc")},
        {"no name", "1.0", std::nullopt},
        {"a name differing by a space", "1.0", std::string("1.0 ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logger->entries.clear();
        AssetsIndexTable index;
        Install(index, "Textures/dlc.png", "patch/Textures/dlc.png", "dlc");
        Install(index, "Data/Old.qrd", "patch/Data/Old.qrd", "1.0");
        index.UpdateIndex("dlc", "patch/dlc.pack", std::nullopt);
        index.AddPackage(Package("dlc", 4, PackageType::Content, 0));
        auto damaged = Package("x", 3, PackageType::Hotfix, -1);
        damaged->Name = c.held;
        index.Packages[c.key] = damaged;
        ASSERT_TRUE(Save(index));

        // Opening under another version drops stale hotfix packages: the damaged entry is not
        // one of them any more, and the content package is left whole.
        const auto read = AssetsIndexFile::OpenIndex(std::nullopt, "1.1");
        EXPECT_EQ(LoggedWith("Dropped the package entry '1.0' of the asset index: it holds the package '" +
                             c.held.value_or("") + "'"),
                  1);
        ASSERT_EQ(read->Packages.size(), 1u);
        EXPECT_EQ(read->Packages.at("dlc")->Version, 4);
        EXPECT_EQ(read->Assets.count("Textures/dlc.png"), 1u);
        EXPECT_EQ(read->Assets.at("dlc"), "patch/dlc.pack");
        EXPECT_TRUE(Exists("patch/Textures/dlc.png"));
    }
}

TEST_F(AssetsIndexTest, SavingIsSkippedWhilePatchingIsOff) {
    AssetsIndexTable index;
    PatchConfiguration off;
    EXPECT_TRUE(AssetsIndexFile::SaveIndex(&index, &off));
    EXPECT_TRUE(AssetsIndexFile::SaveIndex(nullptr, nullptr));
    EXPECT_FALSE(Base::File::Exists(AssetsIndexFile::IndexPath()));
    EXPECT_TRUE(AssetsIndexFile::SaveIndex(&index, nullptr));
    EXPECT_TRUE(Base::File::Exists(AssetsIndexFile::IndexPath()));
}

}  // namespace
