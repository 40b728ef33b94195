#include "framework/app/startup/SystemCoreStartup.h"

#include <exception>
#include <vector>

#include "core/IOException.h"
#include "core/Log.h"
#include "core/SimpleTask.h"
#include "core/SystemCoreBase.h"
#include "core/SystemUpdater.h"
#include "core/TaskQueue.h"
#include "core/util/MemberInfo.h"
#include "core/util/TypeInfo.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/AppVersion.h"
#include "framework/app/startup/ConfigurationFile.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/download/DownloadResult.h"
#include "framework/assets/patch/AssetsIndexTable.h"
#include "framework/assets/patch/LocalAssetsTable.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/script/ScriptCompilerSettings.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/engine/Waits.h"

namespace Framework {

namespace {

constexpr const char* dataFileOperation = "AddDataFile";

std::optional<nlohmann::json> ParseTree(std::string_view text) {
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (!tree.is_object()) return std::nullopt;
    return tree;
}

}  // namespace

SystemCoreStartup::SystemCoreStartup() = default;
SystemCoreStartup::~SystemCoreStartup() {
    *_self = nullptr;
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get())
        if (_onlineTreeRoutine.IsRunning()) updater->StopCoroutine(_onlineTreeRoutine);
}

void SystemCoreStartup::LoadConfig(const std::string& fileName) {
    SystemConfiguration& config = SystemCore::config();
    config = SystemConfiguration();
    std::optional<std::string> text;
    try {
        text = AssetManagement::AssetManager::ReadFastStreamingAsset(fileName);
    } catch (const std::exception& e) {
        Log::WarningCategory(LogId, "Could not load streaming asset {0}\n{1}", fileName, std::string(e.what()));
        return;
    }
    if (!text) return;
    std::string error;
    if (std::optional<SystemConfiguration> parsed = ConfigurationFile::Parse(*text, &error))
        config = std::move(*parsed);
    else
        Log::WarningCategory(LogId, "Could not read the configuration {0}: {1}", fileName, error);
}

void SystemCoreStartup::InitializeFramework() {
    ReadCachedOnlineConfig();
    RefreshDelay();
    _onOnlineConfigUpdate.Add([self = std::weak_ptr<SystemCoreStartup*>(_self)] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->RefreshDelay();
    });
    InitializeDataBindings();
    SystemUpdaterComponent* updater = SystemUpdater::Updater();
    if (updater == nullptr) updater = SystemUpdater::Initialize(SystemCore::config().MainSceneObject.Get());
    SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
    InitializeScriptCompiler();
    _lookupQueue = std::make_unique<TaskQueue>(TaskQueueType::Coroutine);
    if (SystemCoreBase::Instance()->UseCompressedAssets())
        if (auto* assets = AssetManagement::AssetManager::Instance()) _lookupQueue->Enqueue(assets->GetStreamingAssetLookUpTask());
    _lookupQueue->Start();
    StartOnlineTreeUpdate();
}

void SystemCoreStartup::ReadCachedOnlineConfig() {
    const std::string path = Base::Path::Combine(Patch::PatchManager::ContentPath(), configFileName);
    try {
        const std::optional<std::string> text = Base::File::ReadAllText(path);
        if (!text) throw IOException("Could not find file '" + path + "'.");
        std::optional<nlohmann::json> tree = ParseTree(*text);
        if (!tree) throw Base::FormatException("The file '" + path + "' holds no JSON object.");
        onlineConfig = std::move(tree);
    } catch (const std::exception& e) {
        Log::WarningCategory(LogId, "Could not file local copy of {0} from Exception:\n{1}", configFileName,
                             Log::FormatInnerException(e));
    }
}

void SystemCoreStartup::RefreshDelay() {
    _onlineConfigUpdateDelaySec = defaultOnlineConfigUpdateDelaySec;
    if (!onlineConfig) return;
    const auto system = onlineConfig->find("system");
    if (system == onlineConfig->end() || !system->is_object()) return;
    const auto delay = system->find("onlineConfigUpdateDelay");
    if (delay != system->end() && delay->is_number()) _onlineConfigUpdateDelaySec = delay->get<float>();
}

void SystemCoreStartup::InitializeDataBindings() {
    const SystemConfiguration& config = SystemCore::config();
    if (!config.QrdBindings) return;
    for (const SystemConfiguration::QrdBinding& binding : *config.QrdBindings) {
        const TypeInfo* type = TypeRegistry::Instance().GetType(binding.StorageClass);
        if (type == nullptr) {
            Log::Trace("Could not load type: {0}", binding.StorageClass);
            continue;
        }
        const MethodInfo* method =
            type->GetMethod(dataFileOperation, BindingFlags::Static | BindingFlags::Public | BindingFlags::FlattenHierarchy);
        if (method == nullptr) {
            Log::WarningCategory(LogId, "Could not find function: {0}.{1}", binding.StorageClass, dataFileOperation);
            continue;
        }
        for (const std::string& file : binding.Files) method->Invoke(Any(), {Any(file)});
    }
}

void SystemCoreStartup::InitializeScriptCompiler() {
    const SystemConfiguration& config = SystemCore::config();
    QuorScript::ScriptCompilerSettings::Reset();
    if (config.CompilerExcludedAssemblies)
        QuorScript::ScriptCompilerSettings::ExcludeAssembly(&*config.CompilerExcludedAssemblies);
    if (config.CompilerExcludedNamespaces)
        QuorScript::ScriptCompilerSettings::ExcludeNameSpace(&*config.CompilerExcludedNamespaces);
}

void SystemCoreStartup::InitializeUI(Geometry::Vector2 projectScreenSize, Engine::GameObject* root,
                                     Engine::Handle<Engine::Camera> camera, Engine::Handle<Engine::Camera> camera3D) {
    const SystemConfiguration& config = SystemCore::config();
    Engine::GameObject* mainObject = config.MainSceneObject.Get();
    if (mainObject == nullptr) throw Base::InvalidOperationException("Failed to find Main game object");
    QuorWin::PrefabCacheManager::Initialize(config.UIPrefabDirectory.value_or(std::string()));
    if (QuorWin::QRWWindowManager* manager = QuorWin::QRWWindowManager::Instance()) {
        manager->SetMainObject(mainObject);
        manager->SetWindowRoot(root);
        manager->Camera = camera;
        manager->Camera3D = camera3D;
        manager->SetProjectLayoutSize(projectScreenSize);
    } else {
        Log::ErrorCategory(LogId, "No window manager: the window settings are skipped");
    }
    if (config.UIDefaultFont && !config.UIDefaultFont->empty()) QuorWin::QRWLabel::DefaultFontPath = config.UIDefaultFont;
}

void SystemCoreStartup::InitializePatch(const std::set<std::string>& extensions) {
    _patchManager = Patch::PatchManager::Instantiate();
    _patchManager->Init(AppVersion::VersionName(), &SystemCoreStartup::UpdateAssetManagerPaths, extensions);
    _patchManager->SetEnabled(true);
}

void SystemCoreStartup::UpdateAssetManagerPaths(Patch::AssetsIndexTable& index) {
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (assets == nullptr) return;
    assets->ResetAssetPath();
    Patch::LocalAssetsTable::LoadAssetIndexTables();
    for (const auto& [id, path] : index.Assets)
        if (path) assets->AddAssetPath(id, *path, AssetManagement::AssetOrigin::PersistentDataPath);
}

void SystemCoreStartup::StartOnlineTreeUpdate() {
    SystemUpdaterComponent* updater = SystemCore::Updater.Get();
    if (updater == nullptr || _onlineTreeRoutine.IsRunning()) return;
    _onlineTreeRoutine = updater->StartCoroutine(OnlineTreeUpdate());
}

Engine::Routine SystemCoreStartup::OnlineTreeUpdate() {
    while (true) {
        while (!Patch::PatchManager::Exists()) co_await Engine::NextFrame{};
        Patch::PatchManager* patch = Patch::PatchManager::Instance();
        if (const std::optional<std::string> url = patch->Addresses().GetAmazonUriFromRoot(configFileName)) {
            Download::DownloadParameters parameters;
            parameters.onFinished = [self = std::weak_ptr<SystemCoreStartup*>(_self)](Download::DownloadResult& result) {
                if (const auto alive = self.lock(); alive && *alive) (*alive)->OnOnlineConfigReceived(result);
            };
            patch->DownloadManager().Download(*url, "", std::move(parameters));
        }
        const Engine::WaitForSeconds wait(_onlineConfigUpdateDelaySec);
        co_await wait;
    }
}

void SystemCoreStartup::OnOnlineConfigReceived(Download::DownloadResult& result) {
    if (result.HasError || result.FileResults().empty()) return;
    const auto& file = result.FileResults().front();
    if (!file || !file->Content) return;
    const std::vector<std::uint8_t>& bytes = *file->Content;
    Base::File::WriteAllBytes(Base::Path::Combine(Patch::PatchManager::ContentPath(), configFileName), bytes);
    onlineConfig = ParseTree(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    _onOnlineConfigUpdate.Raise();
}

std::shared_ptr<SimpleTask> SystemCoreStartup::GetInitializeTask() {
    return std::make_shared<SimpleTask>("CoreEnd", [] {
        if (SystemCore* core = SystemCore::Instance()) core->isInitialized = true;
    });
}

}  // namespace Framework
