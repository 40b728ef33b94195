#pragma once
// The profile through the real save manager on a temporary persistent folder: the game's
// types and the client data of data/ registered, the production environment, a hook that
// records the nicknames published, and starts of the application ("Saves", then
// "GameLogics") with saves in between. Each test begins without storages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ITask.h"
#include "framework/app/AppVersion.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "game/common/ClientData.h"
#include "game/common/NetworkHooks.h"
#include "game/common/Options.h"
#include "game/progression/ProgressionModule.h"
#include "game/progression/UserData.h"
#include "tests/framework/save/SaveManagerFixture.h"

namespace ProgressionTests {

class ProfileTest : public SaveTests::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The save manager outlives a test: its storages keep the folder they were made for
        // and the objects they hold. Each test makes its own in its own folder.
        std::vector<std::string> storages;
        for (const auto& [name, storage] : Framework::Save::SaveManager::Instance().Storages()) storages.push_back(name);
        for (const std::string& name : storages) Framework::Save::SaveManager::Instance().RemoveStorage(name);
        Game::RegisterProgressionModule();
        FreshDetector();
        Framework::GameLogicProvider::Reset();
        Game::ClientData::RegisterFolder(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client");
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        Game::NetworkHooks::setLocalPlayerNetworkNickname.Register([this] { published.push_back(Game::UserData::Pseudo()); });
        *Game::Options::Instance() = Game::Options();
    }
    void TearDown() override {
        Game::NetworkHooks::setLocalPlayerNetworkNickname.Reset();
        Framework::GameLogicProvider::Reset();
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        *Game::Options::Instance() = Game::Options();
        SaveFolderTest::TearDown();
    }

    // A start of the application: the saves, then the game logics; answers the profile.
    std::shared_ptr<Game::UserData> Start() {
        Framework::GameLogicProvider::Reset();
        std::shared_ptr<Framework::ITask> saves = Framework::Save::SaveManager::GetInitializeTask();
        saves->Start();
        EXPECT_TRUE(saves->IsFinished());
        std::shared_ptr<Framework::ITask> logics = Framework::GameLogicProvider::GetInitializeTask();
        logics->Start();
        EXPECT_TRUE(logics->IsFinished());
        Framework::Save::SaveManager::Instance().SetCanSaveLocally(true);
        return Game::UserData::Instance();
    }
    // The end of a run: every changed storage is written.
    void Quit() { Framework::Save::SaveManager::Instance().OnQuit(); }

    std::vector<std::optional<std::string>> published;
};

}  // namespace ProgressionTests
