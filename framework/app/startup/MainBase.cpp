#include "framework/app/startup/MainBase.h"

#include <set>

#include "core/CoroutineTask.h"
#include "core/Log.h"
#include "core/SimpleTask.h"
#include "core/SystemUpdater.h"
#include "core/TaskQueue.h"
#include "framework/app/startup/AssetsListProcessor.h"
#include "framework/app/startup/StartupModule.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/assets/AssetBundleProcessor.h"
#include "framework/assets/DefaultProcessor.h"
#include "framework/assets/ImageProcessor.h"
#include "framework/assets/SoundProcessor.h"
#include "framework/assets/TextProcessor.h"
#include "framework/assets/patch/PatchHelper.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/data/DataProcessor.h"
#include "framework/data/GameDataBrokerLoader.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/script/program/ScriptProcessor.h"
#include "framework/ui/toolkit/GUIProcessor.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Waits.h"

namespace Framework {

using AssetManagement::AssetManager;

namespace {

constexpr const char* uiRootName = "UI Root";

}  // namespace

MainBase::~MainBase() = default;

AssetManager::Processors MainBase::Processors() {
    RegisterStartupModule();
    AssetManager::Processors processors{
        std::make_shared<AssetManagement::DefaultProcessor>(), std::make_shared<AssetManagement::AssetBundleProcessor>(),
        std::make_shared<AssetManagement::ImageProcessor>(),   std::make_shared<AssetManagement::SoundProcessor>(),
        std::make_shared<AssetManagement::TextProcessor>(),    std::make_shared<Data::DataProcessor>(),
        std::make_shared<QuorWin::GUIProcessor>(),     std::make_shared<QuorScript::ScriptProcessor>(),
        std::make_shared<AssetsListProcessor>()};
    return processors;
}

void MainBase::Awake() {
    PrepareGameLoading();
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void MainBase::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) BackButtonProcess();
}

void MainBase::OnDestroy() {
    if (_trackingFiller) TrackingManager::Instance()->FillCustomProperties().Remove(_trackingFiller);
}

void MainBase::InitUI() {
    if (Engine::GameObject* existing = Engine::GameObject::Find(uiRootName)) {
        Engine::Object::DontDestroyOnLoad(existing);
        return;
    }
    const Engine::GameObject* original = Engine::Resources::Load(QuorWin::DefaultElementTemplates::UIRootPath);
    if (original == nullptr) {
        Log::Error("Could not find the UI root template {0}", std::string(QuorWin::DefaultElementTemplates::UIRootPath));
        return;
    }
    Engine::GameObject* root = Engine::Object::Instantiate(original);
    Engine::Object::DontDestroyOnLoad(root);
    root->SetName(uiRootName);
    QuorWin::QRWWindowManager::Instantiate();
}

void MainBase::PrepareGameLoading() {
    AssetManager* assets = AssetManager::Instantiate(Processors());
    assets->AddExtension(".csv", Engine::ObjectKind::TextAsset, std::make_shared<AssetManagement::TextProcessor>());

    SystemCore::Instantiate();
    SystemCoreStartup* startup = SystemCoreStartup::Instantiate();
    SystemCoreStartup::LoadConfig(configFileName);
    InitializeGameConfig();
    FillRuntimeReferences();
    startup->InitializeFramework();
    InitPatchManager();
    BuildInitializationQueue();
    StartCoroutine(StartOthers());
}

void MainBase::FillRuntimeReferences() {
    SystemConfiguration& config = SystemCore::config();
    config.MainSceneObject = Engine::Handle<Engine::GameObject>(gameObject());
    config.MainComponent = Engine::Handle<Engine::Behaviour>(this);
    if (Engine::GameObject* root = Engine::GameObject::Find(uiRootName)) config.UIRoot = Engine::Handle<Engine::GameObject>(root);
    if (Engine::GameObject* camera3D = Engine::GameObject::Find("Main Camera"))
        if (auto* component = camera3D->GetComponent<Engine::Camera>()) config.UICamera3D = Engine::Handle<Engine::Camera>(component);
    const std::string cameraPath = std::string("/") + uiRootName + "/Camera";
    if (Engine::GameObject* camera = Engine::GameObject::Find(cameraPath))
        if (auto* component = camera->GetComponent<Engine::Camera>()) {
            config.UICamera = Engine::Handle<Engine::Camera>(component);
            component->SetEnabled(!disableUIRootCamera);
        }
}

void MainBase::InitPatchManager() {
    SystemCoreStartup::Instance()->InitializePatch({".qrd", ".qrw", ".protoqrd", ".protoqrw"});
    Patch::PatchManager* patch = Patch::PatchManager::Instance();
    if (Patch::PatchManagerUpdater* updater = patch->UpdaterSystem()) updater->Register();
    patch->PatchInstalled().Add(&Patch::PatchHelper::OnPatchInstalled);
    patch->InstallFilter().AddFilesInstallFilter({".qrd", ".protoqrd"}, &Patch::PatchHelper::OnGameDataUpdated);
    patch->InstallFilter().AddFilesInstallFilter({".qrw", ".protoqrw"}, &Patch::PatchHelper::OnUIUpdated);
    patch->InstallFilter().AddFilesInstallFilter({".bnk"}, &Patch::PatchHelper::OnSoundbankUpdated);
    patch->SetRefreshDelay(patchRefreshDelay);
}

void MainBase::BuildInitializationQueue() {
    _initializationQueue = std::make_unique<TaskQueue>(TaskQueueType::DelayedCoroutine);
    TaskQueue& queue = *_initializationQueue;
    if (!mainScene.empty())
        queue.Enqueue(std::make_shared<CoroutineTask>("LoadMainScene", [this] { return LoadMainScene(); }));
    queue.Enqueue(Data::GameDataBrokerLoader::GetInitializeTask());
    queue.Enqueue(Save::SaveManager::GetInitializeTask());
    queue.Enqueue(GameLogicProvider::GetInitializeTask());
    queue.Enqueue(SystemCoreStartup::Instance()->GetInitializeTask());
    queue.Enqueue(std::make_shared<SimpleTask>("FrameworkEnd", [] {}));
    FillGameQueue(queue);
    queue.onQueueEnd().Add([this] { InitializeTracking(); });
    queue.onQueueEnd().Add([this] { OnGameStarted(); });
}

void MainBase::InitializeTracking() {
    _trackingFiller = TrackingManager::Instance()->FillCustomProperties().Add(
        [this](TrackingManager::UserPropertyMap& properties) { FillTrackingProperties(properties); });
}

void MainBase::OnGameStarted() {
    Save::SaveManager::Instance().SetCanSaveLocally(true);
    _gameStarted = true;
}

Engine::Routine MainBase::StartOthers() {
    co_await Engine::EndOfFrame{};
    if (_initializationQueue) _initializationQueue->Start();
}

Engine::Routine MainBase::LoadMainScene() {
    const Engine::AsyncOperation load = Engine::SceneManager::LoadSceneAsync(mainScene);
    co_await load;
    Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(mainScene));
}

}  // namespace Framework
