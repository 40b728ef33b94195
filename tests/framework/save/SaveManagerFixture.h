#pragma once
// The save manager's fixture: a fresh persistent folder with its save folder, the update
// loop (frames of 0.25 s), the save manager as made (reset before and after the test), an
// initialised framework, a pass-phrase complement, a wall clock the test sets, and a type
// detector over the modules registered so far, the other save tests' left out.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/TypeDetector.h"
#include "framework/app/SystemCore.h"
#include "framework/save/FileStorage.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveModule.h"
#include "platform/base/Clock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/TemporaryFolder.h"
#include "platform/engine/Application.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/framework/save/TestModules.h"

namespace SaveTests {

class SaveFolderTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        Framework::Save::SaveManager::Instance().Reset();
        Framework::Save::RegisterSaveModule();
        _temporary.emplace("cellblock-savemgr-");
        ASSERT_FALSE(_temporary->Path().empty());
        root = _temporary->Path();
        Engine::Application::SetPersistentDataPath(root);
        folder = root + "/game_save";
        complements = Framework::SystemCore::config().SavePassPhraseComplements;
        Framework::SystemCore::config().SavePassPhraseComplements = {"Quarry"};
        Framework::SystemCore* core = Framework::SystemCore::Instance() ? Framework::SystemCore::Instance()
                                                                        : Framework::SystemCore::Instantiate();
        core->isInitialized = true;
        Framework::SystemCore::Updater = Engine::Handle<Framework::SystemUpdaterComponent>(updater);
        Base::Clock::SetSource([this] { return nowMs; });
    }
    void TearDown() override {
        Framework::Save::SaveManager::Instance().Reset();
        Base::Clock::ResetSource();
        Framework::SystemCore::Updater = {};
        Framework::Reflection::TypeDetector::SetCurrent(nullptr);
        Base::FileSystem::SetCurrent(nullptr);
        Framework::SystemCore::config().SavePassPhraseComplements = complements;
        _temporary.reset();
        UpdateLoopTest::TearDown();
    }
    // A detector over the modules registered so far (a detector keeps the list it was made
    // with), without the save tests' modules (TestModules.h) but the test's own.
    static void FreshDetector(std::initializer_list<std::string_view> own = {}) {
        Framework::Reflection::TypeDetector::SetCurrent(DetectorLeavingOutOtherTests(own));
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(folder + "/" + file); }
    // Writes the object into its file as an earlier run of this device would have.
    template <class T>
    void WriteSaveFile(const std::string& name, bool protect, const std::shared_ptr<T>& object) {
        std::filesystem::create_directories(folder);
        Framework::Save::FileStorage<T> storage(name, name + ".dat", protect);
        storage.Initialize();
        storage.LoadSync();
        storage.PushData(Framework::Any(object));
        storage.Enable();
        storage.SetAsDirty();
        storage.Save(false);
    }

    std::optional<Base::TemporaryFolder> _temporary;
    std::string root;
    std::string folder;
    std::vector<std::string> complements;
    std::int64_t nowMs = 1'700'000'000'000;
};

}  // namespace SaveTests
