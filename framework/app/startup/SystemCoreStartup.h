#pragma once
// The start-up operations of the framework's core (SystemCore, in framework/app, keeps its
// state: the configuration record, the update loop, the initialised flag; these operations
// sit above the libraries they start): the configuration record read from the
// streaming-assets folder, the ordered start of the framework (the loggers, the cached
// online configuration, the data-file bindings, the type detection, the update loop, the
// script compiler settings, the window toolkit's settings, the packed-file lookup and the
// online configuration refresh), the patch manager with the asset paths kept in step with
// its index, the "CoreEnd" task of the initialisation queue, path reads of the online
// configuration tree, the upload of the player's log for support, and the soft reset.
//
//   SystemCore::Instantiate();
//   SystemCoreStartup::Instantiate();
//   SystemCoreStartup::LoadConfig("calderZedir.conf");
//   SystemCoreStartup::Instance()->InitializeFramework();
//   SystemCoreStartup::Instance()->InitializePatch({".qrd", ".qrw", ".protoqrd", ".protoqrw"});
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/HandlerList.h"
#include "core/StrictSingleton.h"
#include "core/util/ContainerHelper.h"
#include "core/util/Vector2.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/DeprecationSystem.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework {
class FileLogger;
class SimpleTask;
class TaskQueue;
}  // namespace Framework
namespace Framework::Download {
class DownloadResult;
}
namespace Framework::Patch {
class AssetsIndexTable;
class PatchManager;
}  // namespace Framework::Patch

namespace Framework {

// What LoadConfig found: the file read, missing (the defaults kept), or invalid (the
// defaults kept; `Key` names the key at fault by its path, empty when the text itself is).
enum class ConfigFileState { Read, Missing, Invalid };
struct ConfigLoadResult {
    ConfigFileState State = ConfigFileState::Read;
    std::string File;
    std::string Key;
    std::string Reason;
};

class SystemCoreStartup : public StrictSingleton<SystemCoreStartup> {
public:
    static constexpr const char* LogId = "SystemCore";
    static constexpr const char* supportLogId = "Support";
    // The log file of the file logger, under the persistent folder.
    static constexpr const char* logFileName = "FileLoggers/Log.txt";
    static constexpr std::int64_t logFileSizeLimit = 20000000;
    // The online configuration tree's file, on the server's root and in the patch folder.
    static constexpr const char* configFileName = "config.json";
    static constexpr float defaultOnlineConfigUpdateDelaySec = 300;

    // The online configuration tree; none until one was read or downloaded. A download that
    // is no JSON object leaves it (and its cache file) as it was.
    static inline std::shared_ptr<ConfigTree> onlineConfig;

    SystemCoreStartup();
    ~SystemCoreStartup();

    // The forced-update rule (the remote configuration's variant), a reader of the remote
    // configuration from the core's creation on, and SystemCore::deprecationSystem while the
    // core's start-up exists.
    std::unique_ptr<DeprecatedVersions::DeprecationSystem> deprecationSystem;

    // Replaces SystemCore's record with the one parsed from the streaming asset of that name
    // and tells which of the three cases it was (also kept as lastConfigLoad of the core's
    // start-up, when it exists). A missing file, and an invalid one (logged under "SystemCore"
    // with the file and the key's path), leave the record at its defaults. A secret key in
    // the file is ignored, and logged by its name only.
    static ConfigLoadResult LoadConfig(const std::string& fileName);
    const std::optional<ConfigLoadResult>& lastConfigLoad() const { return _lastConfigLoad; }

    // The framework's start, in this order: InitLog, the cached online configuration tree
    // and the refresh delay, the data-file bindings, the type detection over every module,
    // the update loop, InitializeScriptCompiler, InitializeUI with the configuration's
    // layout size, UI root and cameras, the packed-file lookup (with compressed assets),
    // the remote configuration (RemoteConfig::Initialize), StartOnlineTreeUpdate.
    void InitializeFramework();
    // The loggers, in this order: the engine console's and the file logger on the persistent
    // folder's "FileLoggers/Log.txt" (both at every level, with stack traces), the crash
    // reports' (FabricLogger) and the in-memory cache of 20 lines and 10 errors (LogCache,
    // at every level, with stack traces), handed to the log front with the configured
    // categories, the entry component as host; categories printed as "[key]: message",
    // debug messages dropped. Loggers registered before (other than one of these kinds) stay
    // after these. A log file that cannot be opened is logged and the start goes on
    // without it.
    void InitLog();
    FileLogger* allLogFileLogger() const { return _allLogFileLogger.get(); }
    // Each binding's class is looked up by name and its public static AddDataFile called once
    // per file, in order; a class that is unknown or has no AddDataFile is logged and skipped.
    static void InitializeDataBindings();
    // Resets the compiler settings, then excludes the configured modules and namespaces.
    static void InitializeScriptCompiler();

    // The window toolkit's settings: fails with an InvalidOperationException "Failed to find
    // Main game object" when the configuration has no main object; otherwise the element
    // templates' directory from UIPrefabDirectory, then, on the window manager, in this
    // order: the main object, the window root, the camera, the 3D camera and the project
    // layout size; last the labels' default font from UIDefaultFont when that is not empty.
    // Without a window manager the manager's settings are logged as skipped.
    static void InitializeUI(Geometry::Vector2 projectScreenSize, Engine::GameObject* root,
                             Engine::Handle<Engine::Camera> camera, Engine::Handle<Engine::Camera> camera3D);

    // Makes the patch manager, initialises it with the application's version name,
    // UpdateAssetManagerPaths and the extensions, and enables it.
    void InitializePatch(const std::set<std::string>& extensions);
    // The index callback: clears the asset manager's path map, reloads the packed-bundle
    // table, then maps every installed asset to the persistent data folder (so a downloaded
    // copy of an id replaces the packed one).
    static void UpdateAssetManagerPaths(Patch::AssetsIndexTable& index);

    // The value at the "/"-separated path of the online configuration tree, converted to T;
    // `defaultValue` without a tree or such a value.
    template <class T>
    static T GetOnlineConfigProperty(std::string_view path, T defaultValue) {
        return ContainerHelper::GetFriendlyPathValue<T>(onlineConfig.get(), path, std::move(defaultValue));
    }
    // The level at the path as a dictionary of T; none without a tree or such a level.
    template <class T>
    static std::shared_ptr<Dictionary<std::string, T>> GetOnlineConfigDictionary(std::string_view path) {
        return ContainerHelper::GetFriendlyPathDictionary<T>(onlineConfig.get(), path);
    }

    // Every onlineConfigUpdateDelaySec seconds: asks for a global remote-configuration
    // update, then downloads the bucket root's "config.json"
    // through the patch manager's download queue (once the patch manager exists). A download
    // that parses as a JSON object is written (atomically) over the patch folder's cache and
    // becomes the tree; one that does not is logged as a warning and changes nothing.
    void StartOnlineTreeUpdate();
    void OnOnlineConfigReceived(Download::DownloadResult& result);
    EventAccess<> onOnlineConfigUpdate() { return {_onOnlineConfigUpdate, EventAccess<>::Adding::Combine}; }
    float onlineConfigUpdateDelaySec() const { return _onlineConfigUpdateDelaySec; }

    // The task "CoreEnd": marks the core initialised (SystemCore's isInitialized).
    std::shared_ptr<SimpleTask> GetInitializeTask();
    Patch::PatchManager* PatchManager() const { return _patchManager; }

    // Uploads the log file and its rotated twin ("-old.txt") for support, gzip-compressed,
    // as player blobs "<profile id>/debug/<Logs|Logs-old>-yyyy-MM-dd-HH-mm-ss.txt.gz" (the
    // trusted local time) through the storage of Medium durability, on the entry component;
    // `endCallback` runs at the end in every case (at once when logged out).
    void SendUserLog(std::function<void()> endCallback);
    // The blob name of one upload.
    static std::string UserLogBlobName(const std::string& profileId, const std::string& fileName, const Base::DateTime& time);
    // Drops the game-logic registry and the user's state; the core itself is untouched.
    static void SoftReset();

private:
    void ReadCachedOnlineConfig();
    void RefreshDelay();
    Engine::Routine OnlineTreeUpdate();
    Engine::Routine UploadUserLog(std::function<void()> endCallback);

    float _onlineConfigUpdateDelaySec = defaultOnlineConfigUpdateDelaySec;
    std::optional<ConfigLoadResult> _lastConfigLoad;
    std::shared_ptr<FileLogger> _allLogFileLogger;
    HandlerList<> _onOnlineConfigUpdate;
    Patch::PatchManager* _patchManager = nullptr;
    std::unique_ptr<TaskQueue> _lookupQueue;
    Engine::RoutineHandle _onlineTreeRoutine;
    // Cleared when the core goes, so late callbacks do nothing.
    std::shared_ptr<SystemCoreStartup*> _self = std::make_shared<SystemCoreStartup*>(this);
};

}  // namespace Framework
