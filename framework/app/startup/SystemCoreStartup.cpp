/*
 * Brings the framework up from a configuration file and keeps the online configuration fresh while
 * the program runs. LoadConfig fills the shared SystemCore configuration and has to come before
 * InitializeFramework, whose steps read it for the log, data bindings, script compiler and UI. The
 * online tree comes first from the cached file and later from a repeating download; both pass
 * through the same parser, and an accepted download raises an event that re-reads the delay
 * between downloads. Callbacks that can outlast this object reach it through a weak reference to
 * _self, which the destructor empties.
 */
#include "framework/app/startup/SystemCoreStartup.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <span>
#include <variant>
#include <vector>

#include "core/EngineLogger.h"
#include "core/FileLogger.h"
#include "core/IOException.h"
#include "core/Log.h"
#include "core/SimpleTask.h"
#include "core/SystemCoreBase.h"
#include "core/SystemUpdater.h"
#include "core/TaskQueue.h"
#include "core/util/AssemblyDetector.h"
#include "core/util/MemberInfo.h"
#include "core/util/TypeDetector.h"
#include "core/util/TypeInfo.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/AppVersion.h"
#include "framework/app/FabricLogger.h"
#include "framework/app/LogCache.h"
#include "framework/app/TrustedClock.h"
#include "framework/app/startup/ConfigurationFile.h"
#include "framework/app/startup/DeprecationSystemGoogleCloud.h"
#include "framework/app/startup/RemoteConfig.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/download/CompressionHelper.h"
#include "framework/assets/download/DownloadResult.h"
#include "framework/assets/patch/AssetsIndexTable.h"
#include "framework/assets/patch/LocalAssetsTable.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/StorageMapper.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/script/ScriptCompilerSettings.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/user/QRUser.h"
#include "framework/util/JsonConfigTree.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Format.h"
#include "platform/engine/Application.h"
#include "platform/engine/Waits.h"

namespace Framework {

namespace {

// This name is looked up by reflection on each binding's storage class, so renaming the method
// there means changing it here too.
constexpr const char* dataFileOperation = "AddDataFile";

// Exceptions are turned off in the parser, so broken text gives a discarded value instead of a
// throw. Callers take a null tree to mean that the text holds no JSON object.
std::shared_ptr<ConfigTree> ParseOnlineTree(std::string_view text) {
    return JsonConfigTree(nlohmann::json::parse(text, nullptr, false));
}

// Where the log front hands its categories: the configured list, or none.
std::span<const LogParameters> ConfiguredLogCategories(const SystemConfiguration& config) {
    // The result is a view of the configuration's own list, or an empty view; the configuration
    // must stay in place while it is read.
    if (!config.LogConfig) return {};
    return *config.LogConfig;
}

}  // namespace

// This object owns the deprecation system, while SystemCore only gets a plain pointer to it that
// the destructor has to take back.
SystemCoreStartup::SystemCoreStartup()
    : deprecationSystem(std::make_unique<DeprecatedVersions::DeprecationSystemGoogleCloud>()) {
    SystemCore::deprecationSystem = deprecationSystem.get();
}
// Emptying _self comes first: a download or event callback that still locks its weak reference
// then finds null and does nothing.
SystemCoreStartup::~SystemCoreStartup() {
    *_self = nullptr;
    // The shared pointer is cleared only while it still points to this object's system, so one
    // published later by another startup stays.
    if (SystemCore::deprecationSystem == deprecationSystem.get()) SystemCore::deprecationSystem = nullptr;
    // The download loop runs on the updater but uses this object's members, so it must not
    // continue after them. The updater may already be gone, hence the check.
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get())
        if (_onlineTreeRoutine.IsRunning()) updater->StopCoroutine(_onlineTreeRoutine);
}

// The shared configuration goes back to its defaults before the file is read, so a missing or
// invalid file leaves defaults and not values from an earlier load. The outcome is both returned
// and kept for later.
ConfigLoadResult SystemCoreStartup::LoadConfig(const std::string& fileName) {
    SystemConfiguration& config = SystemCore::config();
    config = SystemConfiguration();
    ConfigLoadResult outcome;
    outcome.File = fileName;
    std::optional<std::string> text;
    // A reader that throws is logged and then treated like a file that is not there: text stays
    // empty and the state becomes Missing.
    try {
        text = AssetManagement::AssetManager::ReadFastStreamingAsset(fileName);
    } catch (const std::exception& e) {
        Log::WarningCategory(LogId, "Could not load streaming asset {0}\n{1}", fileName, std::string(e.what()));
    }
    if (!text) {
        outcome.State = ConfigFileState::Missing;
        outcome.Reason = "the file is missing";
    } else {
        auto read = ConfigurationFile::Read(*text);
        if (auto* parsed = std::get_if<ConfigurationFile::Parsed>(&read)) {
            config = std::move(parsed->Config);
            for (const std::string& secret : parsed->IgnoredSecrets)
                Log::WarningCategory(LogId, "The configuration {0} holds the secret {1}: it is ignored", fileName, secret);
        } else {
            const ConfigurationFile::Error& error = std::get<ConfigurationFile::Error>(read);
            outcome.State = ConfigFileState::Invalid;
            outcome.Key = error.Key;
            outcome.Reason = error.Reason;
            // An empty key means the error is not tied to one setting, so the message leaves the
            // key out.
            if (error.Key.empty())
                Log::ErrorCategory(LogId, "Could not read the configuration {0}: {1}", fileName, error.Reason);
            else
                Log::ErrorCategory(LogId, "Could not read the configuration {0}: the key {1}: {2}", fileName, error.Key,
                                   error.Reason);
        }
    }
    // Loading also works before a startup object exists; then the return value is the only record
    // of the outcome.
    if (SystemCoreStartup* startup = Instance()) startup->_lastConfigLoad = outcome;
    return outcome;
}

// The order matters: the log comes first so that later steps report to the configured loggers, the
// cached tree is read before the delay is taken from it, and the updater exists before the
// download loop that runs on it.
void SystemCoreStartup::InitializeFramework() {
    InitLog();
    ReadCachedOnlineConfig();
    RefreshDelay();
    _onOnlineConfigUpdate.Add([self = std::weak_ptr<SystemCoreStartup*>(_self)] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->RefreshDelay();
    });
    InitializeDataBindings();
    Reflection::TypeDetector::SetCurrent(
        std::make_shared<Reflection::TypeDetector>(std::make_shared<Reflection::AssemblyDetector>()));
    SystemUpdaterComponent* updater = SystemUpdater::Updater();
    // An updater that already exists is reused; otherwise one is made on the main scene object.
    if (updater == nullptr) updater = SystemUpdater::Initialize(SystemCore::config().MainSceneObject.Get());
    SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
    InitializeScriptCompiler();
    const SystemConfiguration& config = SystemCore::config();
    InitializeUI(config.UIProjectScreenSize, config.UIRoot.Get(), config.UICamera, config.UICamera3D);
    // The queue is a member because its coroutine tasks can go on after this function returns.
    _lookupQueue = std::make_unique<TaskQueue>(TaskQueueType::Coroutine);
    if (SystemCoreBase::Instance()->UseCompressedAssets())
        if (auto* assets = AssetManagement::AssetManager::Instance()) _lookupQueue->Enqueue(assets->GetStreamingAssetLookUpTask());
    _lookupQueue->Start();
    // This already asks for a global update, and the loop started next asks again at once; while
    // the first is running, the second sends nothing.
    RemoteConfig::Initialize();
    StartOnlineTreeUpdate();
}

void SystemCoreStartup::InitLog() {
    const SystemConfiguration& config = SystemCore::config();
    std::vector<std::shared_ptr<Logger>> loggers;
    auto console = std::make_shared<EngineLogger>();
    console->SetShowStacktrace(true);
    console->SetFilterLogType(LogSeverity::Log);
    loggers.push_back(console);
    const std::string path = Base::Path::Combine(Engine::Application::persistentDataPath(), logFileName);
    // Failing to open the file costs only the file logger; start-up goes on with the others. The
    // logger joins the list as the last step of the block, after its settings have succeeded.
    try {
        _allLogFileLogger = std::make_shared<FileLogger>(path, nullptr, logFileSizeLimit);
        _allLogFileLogger->SetShowStacktrace(true);
        _allLogFileLogger->SetFilterStacktraceLogType(LogSeverity::Log);
        _allLogFileLogger->SetFilterLogType(LogSeverity::Log);
        loggers.push_back(_allLogFileLogger);
    } catch (const std::exception& e) {
        // Opening may have worked and a later setting failed, so the pointer is cleared.
        // UploadUserLog takes null to mean that there is no current log file.
        _allLogFileLogger.reset();
        Log::WarningCategory(LogId, "Could not open the log file {0}: {1}", path, std::string(e.what()));
    }
    loggers.push_back(std::make_shared<FabricLogger>());
    auto cache = std::make_shared<LogCache>(20, 10);
    cache->SetLogEnabled(true);
    cache->SetShowStacktrace(true);
    cache->SetFilterLogType(LogSeverity::Log);
    loggers.push_back(std::move(cache));
    // Loggers the program registered before its start (its own, a test's recorder) stay,
    // after the framework's; the console's, the crash reports' and the cache's are the
    // framework's own.
    for (std::shared_ptr<Logger>& earlier : Log::Loggers())
        if (dynamic_cast<EngineLogger*>(earlier.get()) == nullptr && dynamic_cast<FabricLogger*>(earlier.get()) == nullptr &&
            dynamic_cast<LogCache*>(earlier.get()) == nullptr)
            loggers.push_back(std::move(earlier));
    Log::Initialize(config.MainComponent.Get(), std::move(loggers), ConfiguredLogCategories(config));
    Log::SetCategoryFormat("[{1}]: {2}");
    Log::SetIsMasterBuild(true);
    Log::SetDebugLogEnabled(false);
}

// A missing file and text without a JSON object are both turned into exceptions, so each failure
// ends in the one warning below. The tree is assigned last, which leaves the previous one in place
// on failure.
void SystemCoreStartup::ReadCachedOnlineConfig() {
    const std::string path = Base::Path::Combine(Patch::PatchManager::ContentPath(), configFileName);
    try {
        const std::optional<std::string> text = Base::File::ReadAllText(path);
        if (!text) throw IOException("Could not find file '" + path + "'.");
        std::shared_ptr<ConfigTree> tree = ParseOnlineTree(*text);
        if (!tree) throw Base::FormatException("The file '" + path + "' holds no JSON object.");
        onlineConfig = std::move(tree);
    } catch (const std::exception& e) {
        Log::WarningCategory(LogId, "Could not file local copy of {0} from Exception:\n{1}", configFileName,
                             Log::FormatInnerException(e));
    }
}

void SystemCoreStartup::RefreshDelay() {
    // A delay that is no positive number would download the tree every frame: the default
    // period stands in for it.
    const float delay = GetOnlineConfigProperty<float>("system/onlineConfigUpdateDelay", defaultOnlineConfigUpdateDelaySec);
    // Zero, -5 and NaN fail the first test, and infinity passes it but fails isfinite; all four
    // give the default, while 0.5 is kept.
    _onlineConfigUpdateDelaySec = delay > 0 && std::isfinite(delay) ? delay : defaultOnlineConfigUpdateDelaySec;
}

// Each binding names a storage class and its files; the class's static method is called once per
// file. An unknown class or a missing method skips that binding only, and the rest still run.
void SystemCoreStartup::InitializeDataBindings() {
    const SystemConfiguration& config = SystemCore::config();
    if (!config.QrdBindings) return;
    for (const SystemConfiguration::QrdBinding& binding : *config.QrdBindings) {
        const TypeInfo* type = TypeRegistry::Instance().GetType(binding.StorageClass);
        if (type == nullptr) {
            Log::Trace("Could not load type: {0}", binding.StorageClass);
            continue;
        }
        // FlattenHierarchy also finds a public static method that the storage class inherits from
        // a base.
        const MethodInfo* method =
            type->GetMethod(dataFileOperation, BindingFlags::Static | BindingFlags::Public | BindingFlags::FlattenHierarchy);
        if (method == nullptr) {
            Log::WarningCategory(LogId, "Could not find function: {0}.{1}", binding.StorageClass, dataFileOperation);
            continue;
        }
        // The method is static, so the instance argument is an empty Any.
        for (const std::string& file : binding.Files) method->Invoke(Any(), {Any(file)});
    }
}

void SystemCoreStartup::InitializeScriptCompiler() {
    const SystemConfiguration& config = SystemCore::config();
    QuorScript::ScriptCompilerSettings::Reset();
    // The settings receive the address of the list inside the optional, so it may only be taken
    // when the optional holds one.
    if (config.CompilerExcludedAssemblies)
        QuorScript::ScriptCompilerSettings::ExcludeAssembly(&*config.CompilerExcludedAssemblies);
    if (config.CompilerExcludedNamespaces)
        QuorScript::ScriptCompilerSettings::ExcludeNameSpace(&*config.CompilerExcludedNamespaces);
}

void SystemCoreStartup::InitializeUI(Geometry::Vector2 projectScreenSize, Engine::GameObject* root,
                                     Engine::Handle<Engine::Camera> camera, Engine::Handle<Engine::Camera> camera3D) {
    const SystemConfiguration& config = SystemCore::config();
    Engine::GameObject* mainObject = config.MainSceneObject.Get();
    // Unlike a missing window manager, which is only logged, this ends InitializeFramework: the
    // lookup queue, the remote configuration and the download loop are then not started.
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
    // An absent or empty path leaves the label's current default font alone.
    if (config.UIDefaultFont && !config.UIDefaultFont->empty()) QuorWin::QRWLabel::DefaultFontPath = config.UIDefaultFont;
}

// The path callback is a static function, so it does not depend on this object's lifetime.
// Patching is switched on only after Init has received the version, the callback and the
// extensions.
void SystemCoreStartup::InitializePatch(const std::set<std::string>& extensions) {
    _patchManager = Patch::PatchManager::Instantiate();
    _patchManager->Init(AppVersion::VersionName(), &SystemCoreStartup::UpdateAssetManagerPaths, extensions);
    _patchManager->SetEnabled(true);
}

// Rebuilds the asset paths from nothing: the old ones are dropped, the local tables are loaded,
// and the index's entries are added last. Without an asset manager nothing is touched, the local
// tables included.
void SystemCoreStartup::UpdateAssetManagerPaths(Patch::AssetsIndexTable& index) {
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (assets == nullptr) return;
    assets->ResetAssetPath();
    Patch::LocalAssetsTable::LoadAssetIndexTables();
    // An index entry without a path adds nothing.
    for (const auto& [id, path] : index.Assets)
        if (path) assets->AddAssetPath(id, *path, AssetManagement::AssetOrigin::PersistentDataPath);
}

void SystemCoreStartup::StartOnlineTreeUpdate() {
    SystemUpdaterComponent* updater = SystemCore::Updater.Get();
    // The running check keeps it to one loop per startup object, so repeated calls are harmless;
    // without an updater nothing starts.
    if (updater == nullptr || _onlineTreeRoutine.IsRunning()) return;
    _onlineTreeRoutine = updater->StartCoroutine(OnlineTreeUpdate());
}

// Has no end of its own and runs until it is stopped, as the destructor does. Each pass asks for a
// remote configuration update, waits frame by frame until a patch manager exists, requests the
// online tree and then sleeps.
Engine::Routine SystemCoreStartup::OnlineTreeUpdate() {
    while (true) {
        RemoteConfig::ScheduleUpdate();
        while (!Patch::PatchManager::Exists()) co_await Engine::NextFrame{};
        Patch::PatchManager* patch = Patch::PatchManager::Instance();
        // Without an address the pass downloads nothing but still sleeps, so the next try comes
        // after the usual delay.
        if (const std::optional<std::string> url = patch->Addresses().GetAmazonUriFromRoot(configFileName)) {
            Download::DownloadParameters parameters;
            // The loop does not wait for the download, which may finish after this object is gone;
            // the weak reference makes the answer a no-op then.
            parameters.onFinished = [self = std::weak_ptr<SystemCoreStartup*>(_self)](Download::DownloadResult& result) {
                if (const auto alive = self.lock(); alive && *alive) (*alive)->OnOnlineConfigReceived(result);
            };
            patch->DownloadManager().Download(*url, "", std::move(parameters));
        }
        // The delay is copied here, so a change arriving during the sleep counts from the next
        // pass. If it goes from 60 to 300 seconds, the current sleep still lasts 60 and the
        // following one 300.
        const Engine::WaitForSeconds wait(_onlineConfigUpdateDelaySec);
        co_await wait;
    }
}

void SystemCoreStartup::OnOnlineConfigReceived(Download::DownloadResult& result) {
    // A failed or empty download returns without a message of its own; the current tree stays and
    // the loop tries again later.
    if (result.HasError || result.FileResults().empty()) return;
    const auto& file = result.FileResults().front();
    if (!file || !file->Content) return;
    const std::vector<std::uint8_t>& bytes = *file->Content;
    // The view reads the downloaded bytes in place, and parsing comes before writing, so text that
    // does not parse never replaces the cached file.
    std::shared_ptr<ConfigTree> tree = ParseOnlineTree(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!tree) {
        // A broken download keeps the tree and its cache as they were.
        Log::WarningCategory(LogId, "The downloaded {0} is no JSON object: the online configuration is kept", configFileName);
        return;
    }
    const std::string folder = Patch::PatchManager::ContentPath();
    std::error_code ignored;
    // An error here is dropped because a folder that could not be made shows up as the write
    // failure logged below.
    std::filesystem::create_directories(folder, ignored);
    Base::FileError error;
    // The bytes are stored as received, so the next start parses the same text. A failed write
    // loses only the cache; the new tree is still used.
    if (!Base::FileSystem::Current()->WriteAllBytes(Base::Path::Combine(folder, configFileName), bytes, &error))
        Log::WarningCategory(LogId, "Could not cache {0}: {1}", configFileName, error.Message);
    // The tree is replaced before the event is raised because the handler, RefreshDelay, reads its
    // value from the online configuration.
    onlineConfig = std::move(tree);
    _onOnlineConfigUpdate.Raise();
}

// The flag is set when the returned task runs, not when it is made. The core is looked up at that
// time, so the task holds no pointer to it.
std::shared_ptr<SimpleTask> SystemCoreStartup::GetInitializeTask() {
    return std::make_shared<SimpleTask>("CoreEnd", [] {
        if (SystemCore* core = SystemCore::Instance()) core->isInitialized = true;
    });
}

void SystemCoreStartup::SendUserLog(std::function<void()> endCallback) {
    Engine::Behaviour* host = SystemCore::config().MainComponent.Get();
    if (host == nullptr) {
        Log::WarningCategory(supportLogId, "No entry component: the log is not sent");
        // The callback also runs when nothing can be sent, so a caller waiting for the end is not
        // left hanging.
        if (endCallback) endCallback();
        return;
    }
    host->StartCoroutine(UploadUserLog(std::move(endCallback)));
}

// The parts of the time are zero-padded, month 3 as 03 and hour 9 as 09, so one file's names sort
// by time as plain text. Profile p1 and file Logs give a name that begins with p1/debug/Logs- and
// ends with .txt.gz.
std::string SystemCoreStartup::UserLogBlobName(const std::string& profileId, const std::string& fileName,
                                               const Base::DateTime& time) {
    return profileId + "/debug" +
           Base::Format("/{0}-{1:0000}-{2:00}-{3:00}-{4:00}-{5:00}-{6:00}.txt.gz",
                        {fileName, time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()});
}

namespace {

// One file of the user-log upload: compressed, named and stored; the outcome logged.
Engine::Routine UploadUserLogFile(std::string fileName, std::string text) {
    // Both parameters are taken by value, so the coroutine owns them while the storage call is
    // awaited.
    const std::vector<std::uint8_t> bytes = Download::CompressionHelper::GZipCompress(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    Log::TraceCategory(SystemCoreStartup::supportLogId, "SendUserLog '{0}' bytes.Length: {1}", fileName,
                       static_cast<std::int64_t>(bytes.size()));
    const Online::OnlineCore* core = Online::OnlineCore::Instance();
    Online::Blob blob;
    // Without an online core the profile id is empty, and the name begins with /debug.
    blob.Name = SystemCoreStartup::UserLogBlobName(core != nullptr ? core->ProfileId : std::string(), fileName,
                                                   TrustedClock::Instance()->Now());
    blob.ContentType = "application/json";
    blob.Content = bytes;
    Log::TraceCategory(SystemCoreStartup::supportLogId, "Debug Blob sending '{0}'...", blob.Name);
    // The result lives in the coroutine's frame, so its address stays valid across the await. When
    // no storage is found it keeps its initial value, and the log reports that.
    Online::OperationResult<Online::Blob> result;
    if (Online::IFileStorage* storage = Online::StorageMapper::GetStorage(Online::StorageDurability::Medium))
        co_await storage->PutPlayerBlob(std::move(blob), &result);
    if (result.Successful())
        Log::TraceCategory(SystemCoreStartup::supportLogId, "Debug SendUserLog '{0}' sent.", fileName);
    else
        Log::TraceCategory(SystemCoreStartup::supportLogId, "Debug SendUserLog '{0}' failed to be send. errorCode: {1}",
                           fileName, static_cast<std::int64_t>(result.Code));
}

}  // namespace

// Sends the current log and then the older one, each awaited before the next step. When nobody is
// logged in, both are skipped and only the callback runs.
Engine::Routine SystemCoreStartup::UploadUserLog(std::function<void()> endCallback) {
    if (Online::OnlineCore::LoggedIn()) {
        FileLogger* logger = _allLogFileLogger.get();
        // Without a file logger the path is rebuilt from the folder and file name; the current log
        // is then skipped, but the older one can still be found and sent.
        const std::string path = logger != nullptr ? logger->filePath()
                                                   : Base::Path::Combine(Engine::Application::persistentDataPath(), logFileName);
        Log::TraceCategory(supportLogId, "profileId: {0} sending log: {1}", Online::OnlineCore::Instance()->ProfileId, path);
        if (logger != nullptr && Base::File::Exists(path)) co_await UploadUserLogFile("Logs", logger->GetCurrentLogFileContent());
        std::string old = path;
        // Only the last .txt is replaced: a/game.txt becomes a/game-old.txt.
        if (const auto dot = old.rfind(".txt"); dot != std::string::npos) old.replace(dot, 4, "-old.txt");
        if (Base::File::Exists(old))
            if (const std::optional<std::string> text = Base::File::ReadAllText(old)) co_await UploadUserLogFile("Logs-old", *text);
    }
    // Reached whether the uploads succeeded or not; their outcome goes to the log and is not
    // passed to the callback.
    if (endCallback) endCallback();
}

// Resets the game logic and then the user, if there is one. The configuration, the loggers and the
// download loop are left as they are.
void SystemCoreStartup::SoftReset() {
    GameLogicProvider::Reset();
    if (User::QRUser* user = User::QRUser::Instance()) user->Reset();
}

}  // namespace Framework
