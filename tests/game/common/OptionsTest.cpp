// The developer switches: their defaults and the editor actions.

#include "game/common/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/common/NetworkHooks.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Runtime.h"
#include "tests/core/TempFolder.h"

namespace {

using Game::Options;

// Checks the default switches of Options and the effect of its actions on preferences, save
// folders, hooks and scene objects. The persistent data path points to a temporary folder for each
// test, so ClearSave deletes real files there and nowhere else. The action tests set up a state,
// call one action on an Options object and then look at the outside world, since the actions
// return nothing. The hooks are static and have to be emptied after each test.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Application::SetPersistentDataPath(folder.Path());
    }
    void TearDown() override {
        // The registered lambdas refer to local vectors of the test, so they must not stay behind
        // for a later caller.
        Game::NetworkHooks::applicationPause.Reset();
        Options::setProfileTrophies.Reset();
        Engine::Runtime::Reset();
    }
    // Puts a file inside, so deleting the folder has to work on one that is not empty. The
    // temporary stream closes at the end of its statement, so the file is on disk before the test
    // goes on.
    void MakeFolder(const std::string& name) {
        std::filesystem::create_directories(folder.In(name));
        std::ofstream(folder.In(name) + "/file.dat") << "x";
    }
    bool Present(const std::string& name) const { return std::filesystem::exists(folder.In(name)); }

    CoreTests::TempFolder folder;
};

TEST_F(OptionsTest, AFreshObjectHasEverySwitchOffButBloodAndVisibility) {
    const Options o;
    EXPECT_FALSE(o.overrideVersion);
    EXPECT_EQ(o.versionOverride, "");
    EXPECT_FALSE(o.useOfflineFlow);
    EXPECT_FALSE(o.useManualGameLaunch);
    // Compares with a default-made Cheats and also asks AnyEnabled, so both the stored values and
    // the summary are covered.
    EXPECT_EQ(o.simulationCheats, Match::Cheats{});
    EXPECT_FALSE(o.simulationCheats.AnyEnabled());
    EXPECT_TRUE(o.displayBlood);
    EXPECT_TRUE(o.useVisibility);
    EXPECT_FALSE(o.forceFTUE);
    EXPECT_FALSE(o.bypassTuto);
    EXPECT_FALSE(o.startGameImmediately);
    EXPECT_FALSE(o.simulateIGDisconnection || o.clearSave || o.setTrophies || o.displayHiddenObjects);
    EXPECT_EQ(o.trophies, 0);
    EXPECT_EQ(Options::Instance(), Options::Instance());
}

TEST_F(OptionsTest, ClearSaveRemovesTheOldProfileKeyAndOnlyTheSaveFoldersThatExist) {
    struct Case {
        std::vector<std::string> present;
    };
    // All four combinations of the two save folders, including none, where the action must cope
    // with having nothing to delete.
    const Case cases[] = {{{}}, {{"game_save"}}, {{"game_save_prod"}}, {{"game_save", "game_save_prod"}}};
    for (const Case& c : cases) {
        for (const std::string& name : c.present) MakeFolder(name);
        MakeFolder("other");
        Engine::Preferences::SetString("saveData", "{}");
        Engine::Preferences::SetString("kept", "1");
        // Writes both keys to disk first. Without this the file might never have contained the old
        // key, and its absence after ClearSave would prove nothing.
        Engine::Preferences::Save();

        Options().ClearSave();

        EXPECT_FALSE(Engine::Preferences::HasKey("saveData"));
        EXPECT_TRUE(Engine::Preferences::HasKey("kept"));
        EXPECT_FALSE(Present("game_save"));
        EXPECT_FALSE(Present("game_save_prod"));
        EXPECT_TRUE(Present("other/file.dat"));
        // The deletion of the key was saved, not only made in memory.
        std::ifstream file(Engine::Preferences::FilePath());
        // Searches the raw text of the file, since HasKey above answers from memory. The kept key
        // must be found, which shows that the file was really written and read.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("saveData"), std::string::npos) << text;
        EXPECT_NE(text.find("kept"), std::string::npos) << text;
    }
}

TEST_F(OptionsTest, ClearSaveDeletesALinkedSaveFolderButNotWhatItPointsAt) {
    CoreTests::TempFolder outside;
    std::ofstream(outside.In("keep.dat")) << "x";
    std::filesystem::create_directory_symlink(outside.Path(), folder.In("game_save"));

    Options().ClearSave();

    // symlink_status looks at the link itself and does not follow it, so this asks whether the
    // link is gone. The file behind it must remain, so the deletion may not walk through the link.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder.In("game_save"))));
    EXPECT_TRUE(std::filesystem::exists(outside.In("keep.dat")));
}

// The first pair of calls runs with no hook registered and must pass quietly. The exact vectors
// afterwards, one true and one 321, also show that those early calls were not stored and delivered
// later.
TEST_F(OptionsTest, TheActionsReachTheirHooksAndDoNothingWithoutThem) {
    Options o;
    o.trophies = 321;
    o.SimulateIGDisconnection();
    o.SetTrophies();

    std::vector<bool> pauses;
    std::vector<int> trophies;
    Game::NetworkHooks::applicationPause.Register([&](bool paused) { pauses.push_back(paused); });
    Options::setProfileTrophies.Register([&](std::int32_t n) { trophies.push_back(n); });
    o.SimulateIGDisconnection();
    o.SetTrophies();
    EXPECT_EQ(pauses, std::vector<bool>{true});
    EXPECT_EQ(trophies, std::vector<int>{321});
}

// The second object is an inactive child with a different flag value, so the action must reach
// beyond active root objects and reset whatever flags it finds.
TEST_F(OptionsTest, DisplayHiddenClearsTheHideFlagsOfEverySceneObject) {
    Engine::GameObject* a = Engine::GameObject::Create("a");
    Engine::GameObject* b = Engine::GameObject::Create("b");
    b->transform()->SetParent(a->transform());
    b->SetActive(false);
    a->SetHideFlags(Engine::HideFlags::HideInHierarchy);
    b->SetHideFlags(Engine::HideFlags::HideAndDontSave);

    Options().DisplayHidden();

    EXPECT_EQ(a->hideFlags(), Engine::HideFlags::None);
    EXPECT_EQ(b->hideFlags(), Engine::HideFlags::None);
}

}  // namespace
