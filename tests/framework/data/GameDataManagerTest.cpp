/*
 * Tests a single data manager by itself: where its file names come from, how lists are taken over
 * and merged, and how its attribute resolves paths. SoundDataManager stands for the common case,
 * with lists built in memory; the directory test works on a real temporary folder. File names
 * added at run time are stored per class and not per instance, so the fixture clears them before
 * and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/util/AssemblyHelper.h"
#include "framework/data/DataModule.h"
#include "framework/data/GameDataManagerAttribute.h"
#include "framework/data/SampleDataManager.h"
#include "framework/data/SoundDataManager.h"

using namespace Framework;
using namespace Framework::Data;

namespace {

using Sounds = std::vector<std::shared_ptr<SoundData>>;

// A nullopt id makes a record with a null ID, which the merge treats differently from one with an
// ID.
std::shared_ptr<SoundData> Sound(std::optional<std::string> id, std::string name = "") {
    auto s = std::make_shared<SoundData>();
    s->ID = std::move(id);
    s->WwiseName = std::move(name);
    return s;
}

// Wraps a shared pointer to the list, the form in which a manager accepts data.
Any List(Sounds sounds) { return Any(std::make_shared<Sounds>(std::move(sounds))); }

class NoAttributeManager : public GameDataManager<SampleData> {
public:
    NoAttributeManager() : GameDataManager(TypeOf<NoAttributeManager>()) {}
    static void Reflect(TypeBuilder<NoAttributeManager>& t) {
        t.Name("ManagerTests", "NoAttributeManager").Base<GameDataManager<SampleData>>();
    }
};

class GameDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDataModule();
        SoundDataManager::FilesURI().clear();
    }
    void TearDown() override { SoundDataManager::FilesURI().clear(); }
};

}  // namespace

TEST_F(GameDataManagerTest, FilesComeFromTheAttributeUntilOneIsAdded) {
    SoundDataManager manager;
    // The names come out without their extension.
    EXPECT_EQ(manager.GetDataFilesURI(""), (std::vector<std::string>{"Data/Sounds"}));
    EXPECT_EQ(manager.Name(), "SoundDataManager");
    EXPECT_EQ(manager.SerializedDataType(), TypeOf<Sounds>());
    // The start-up's data-file bindings reach AddDataFile by class name.
    const TypeInfo* type = AssemblyHelper::FindType("SoundDataManager");
    ASSERT_NE(type, nullptr);
    // AddDataFile is static and inherited, and FlattenHierarchy makes inherited static methods
    // visible to this lookup.
    const MethodInfo* add =
        type->GetMethod("AddDataFile", BindingFlags::Static | BindingFlags::Public | BindingFlags::FlattenHierarchy);
    ASSERT_NE(add, nullptr);
    // The empty first argument stands for the target object, which a static method doesn't need.
    add->Invoke(Any(), {Any(std::string("Patch/MoreSounds.qrd"))});
    // The added file takes the place of the attribute's file and isn't listed beside it. A newly
    // made manager sees the same list.
    EXPECT_EQ(manager.GetDataFilesURI(""), (std::vector<std::string>{"Patch/MoreSounds"}));
    EXPECT_EQ(SoundDataManager().GetDataFilesURI(""), (std::vector<std::string>{"Patch/MoreSounds"}));
}

TEST_F(GameDataManagerTest, AManagerWithoutAttributeCannotBeMade) {
    // The constructor already needs the attribute, so the failure shows when the manager is made
    // and not at its first load.
    EXPECT_THROW(NoAttributeManager(), Base::IndexOutOfRangeException);
}

TEST_F(GameDataManagerTest, FirstLoadTakesTheListAndMergesReplaceByIdInPlace) {
    SoundDataManager manager;
    EXPECT_EQ(manager.GetData(), nullptr);
    EXPECT_EQ(manager.Get(std::string("x")), nullptr);
    // Before any load even index 0 gives null; once there is a list, an index outside it throws.
    EXPECT_EQ(manager.Get(0), nullptr);
    // Two records share the ID "y". Both stay in the list, at positions 1 and 2, but the ID index
    // keeps the later one.
    auto first = std::make_shared<Sounds>(Sounds{Sound("x"), Sound("y", "old"), Sound("y", "later"), Sound(std::nullopt)});
    manager.UpdateData(Any(first));
    EXPECT_EQ(manager.GetData(), first);  // taken whole
    EXPECT_EQ(manager.Count(), 4);
    EXPECT_EQ(manager.Get(std::string("y"))->WwiseName, "later");

    manager.UpdateData(List({Sound("y", "merged"), Sound("z"), Sound(std::nullopt)}));
    // Four records plus the new "z" make five: "y" replaces in place and adds nothing, and the
    // incoming null ID is left out.
    ASSERT_EQ(manager.Count(), 5);
    EXPECT_EQ(manager[0]->ID, "x");
    EXPECT_EQ(manager[1]->WwiseName, "old");     // the indexed "y" was the later one
    EXPECT_EQ(manager[2]->WwiseName, "merged");  // it takes that one's place
    EXPECT_FALSE(manager[3]->ID);                // the first load's null ID stays
    EXPECT_EQ(manager[4]->ID, "z");              // the merged null ID is dropped
    EXPECT_EQ(manager.Get(std::string("y"))->WwiseName, "merged");
    EXPECT_THROW(manager.Get(5), Base::ArgumentOutOfRangeException);

    // Data of another type and an empty value are both ignored, without an exception and without
    // touching the records.
    manager.UpdateData(Any(std::string("not a list")));
    manager.UpdateData(Any());
    EXPECT_EQ(manager.Count(), 5);

    // Clears the ID index along with the list, so "x" can't be found afterwards, and the next
    // update counts as a first load that takes the list whole.
    manager.ResetData();
    EXPECT_EQ(manager.GetData(), nullptr);
    auto again = std::make_shared<Sounds>(Sounds{Sound("q")});
    manager.UpdateData(Any(again));
    EXPECT_EQ(manager.GetData(), again);
    EXPECT_EQ(manager.Get(std::string("x")), nullptr);
}

TEST_F(GameDataManagerTest, DirectoryListsTheFolderWithoutSubfoldersOrMetaFiles) {
    const auto root = std::filesystem::temp_directory_path() / ("cellblock-data-dir-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Data" / "Levels" / "Sub");
    // Written as b before a, while the expected result has a first: the folder's files come back
    // sorted.
    for (const char* name : {"b.qrd", "a.qrd", "a.qrd.meta"}) std::ofstream(root / "Data" / "Levels" / name) << "x";
    std::ofstream(root / "Data" / "Levels" / "Sub" / "c.qrd") << "x";
    GameDataManagerAttribute attribute;
    attribute.File = "Data/One.qrd";
    // The empty entry is skipped and produces no path.
    attribute.Files = std::vector<std::string>{"", "Data/Two.qrd"};
    attribute.Directory = "Data/Levels";
    // False strips the extensions, true keeps them. The order is File, then Files, then the
    // folder's content, and the paths stay relative to the root.
    EXPECT_EQ(attribute.ResolveDataPath(false, root.string()),
              (std::vector<std::string>{"Data/One", "Data/Two", "Data/Levels/a", "Data/Levels/b"}));
    // A trailing slash on the root makes no difference to the paths.
    EXPECT_EQ(attribute.ResolveDataPath(true, root.string() + "/"),
              (std::vector<std::string>{"Data/One.qrd", "Data/Two.qrd", "Data/Levels/a.qrd", "Data/Levels/b.qrd"}));
    // A folder that doesn't exist adds no files and raises no error.
    attribute.Directory = "Missing";
    EXPECT_EQ(attribute.ResolveDataPath(false, root.string()), (std::vector<std::string>{"Data/One", "Data/Two"}));
    std::filesystem::remove_all(root);
}
