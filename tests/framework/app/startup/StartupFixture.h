#pragma once
// The start-up over the patch fixture (a temporary persistent folder and a local bucket and
// blob storage on 127.0.0.1): writes the configuration file, starts the entry component and
// drops everything it made afterwards.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/startup/MainBase.h"
#include "framework/app/startup/StartupModule.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/assets/patch/AssetBundleConfig.h"
#include "framework/data/GameDataBroker.h"
#include "framework/data/GameDataManager.h"
#include "framework/data/SoundData.h"
#include "framework/data/proto/ProtobufSerializer.h"
#include "framework/script/ScriptCompilerSettings.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/GameObject.h"
#include "tests/framework/assets/patch/PatchManagerFixture.h"

namespace StartupTests {

using namespace Framework;

class StartupTest : public PatchTests::PatchManagerTest {
protected:
    void SetUp() override {
        PatchManagerTest::SetUp();
        RegisterStartupModule();
        Data::GameDataBroker::Instance()->OnQuit();
        QuorWin::QRWWindowManager::Instantiate()->SetLayoutSize({1920, 1080});
    }
    void TearDown() override {
        Stop();
        QuorWin::QRWWindowManager::Release();
        QuorScript::ScriptCompilerSettings::Reset();
        PatchManagerTest::TearDown();
    }

    void WriteConfig(const std::string& json) { Write(streaming, MainBase::configFileName, json); }

    // Creates the entry component: the whole sequence runs inside.
    MainBase* Start() {
        main = Engine::GameObject::Create("Main")->AddComponent<MainBase>();
        manager = AssetManagement::AssetManager::Instance();
        return main;
    }
    // Frames until the initialisation queue has ended and the patch manager is idle.
    bool RunStart() {
        return RunUntil([&] { return main->GameStarted() && !Patch::PatchManager::Instance()->IsPatching() && !searchFrames.empty(); });
    }
    // Drops what a start made, as a new run of the program would find it.
    void Stop() {
        if (main != nullptr) Engine::Object::Destroy(main->gameObject());
        main = nullptr;
        Frame();
        SystemCoreStartup::Release();
        SystemCore::Release();
        SystemCore::Updater = {};
        Patch::PatchManager::Release();
        SystemCore::config() = SystemConfiguration();
        SystemCoreStartup::onlineConfig.reset();
        Data::GameDataBroker::Instance()->OnQuit();
        Data::GameDataManager<Data::SoundData>::FilesURI().clear();
        Patch::AssetBundleConfig::Reset();
        searchFrames.clear();
    }
    // Subscribes the fixture's recorders to the patch manager the start made.
    void Watch() {
        Patch::PatchManager* m = Patch::PatchManager::Instance();
        m->DownloadFinished().Add([this](const Patch::PackageInstall& p) { finished.push_back(p); });
        m->Searching().Add([this] { searchFrames.push_back(Engine::Time::frameCount()); });
        m->PatchInstalled().Add([this](const Patch::PatchInstallInfo& info) { installed.push_back(info.Name()); });
    }

    // The bytes of a file of records of type R, one per id, each id written to `idField`.
    template <class R, class Base>
    static std::string RecordsFile(const std::vector<std::string>& ids, std::optional<std::string> Base::*idField) {
        auto list = std::make_shared<std::vector<std::shared_ptr<R>>>();
        for (const std::string& id : ids) {
            auto r = std::make_shared<R>();
            (*r).*idField = id;
            list->push_back(r);
        }
        const auto bytes = Data::ProtobufSerializer().Write(Any::Shared(list)).value();
        return std::string(bytes.begin(), bytes.end());
    }
    static std::string SoundsFile(const std::vector<std::string>& ids) {
        return RecordsFile<Data::SoundData>(ids, &Data::SoundData::ID);
    }
    static std::string LayoutFile(const std::vector<std::string>& windowIds) {
        return RecordsFile<QuorWin::QRWContainerModel>(windowIds, &QuorWin::QRWContainerModel::Id);
    }

    MainBase* main = nullptr;
};

}  // namespace StartupTests
