#pragma once
// The start-up operations of the framework's core (SystemCore, in framework/app, keeps its
// state: the configuration record, the update loop, the initialised flag; these operations
// sit above the libraries they start): the configuration record read from the
// streaming-assets folder, the ordered start of the framework (the cached online
// configuration, the data-file bindings, the update loop, the script compiler settings, the
// packed-file lookup and the online configuration refresh), the patch manager with the asset
// paths kept in step with its index, and the "CoreEnd" task of the initialisation queue.
//
//   SystemCore::Instantiate();
//   SystemCoreStartup::Instantiate();
//   SystemCoreStartup::LoadConfig("calderZedir.conf");
//   SystemCoreStartup::Instance()->InitializeFramework();
//   SystemCoreStartup::Instance()->InitializePatch({".qrd", ".qrw", ".protoqrd", ".protoqrw"});
//
// Main thread only.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/HandlerList.h"
#include "core/StrictSingleton.h"
#include "core/util/Vector2.h"
#include "framework/app/SystemCore.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework {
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

class SystemCoreStartup : public StrictSingleton<SystemCoreStartup> {
public:
    static constexpr const char* LogId = "SystemCore";
    // The online configuration tree's file, on the server's root and in the patch folder.
    static constexpr const char* configFileName = "config.json";
    static constexpr float defaultOnlineConfigUpdateDelaySec = 300;

    // The online configuration tree; none until one was read or downloaded, and none again
    // after a download that is no JSON object.
    static inline std::optional<nlohmann::json> onlineConfig;

    SystemCoreStartup();
    ~SystemCoreStartup();

    // Replaces SystemCore's record with the one parsed from the streaming asset of that name. A file
    // that cannot be read or parsed is logged and leaves an empty record.
    static void LoadConfig(const std::string& fileName);

    // The framework's start, in this order: the cached online configuration tree and the
    // refresh delay, the data-file bindings, the update loop, InitializeScriptCompiler, the
    // packed-file lookup (with compressed assets), StartOnlineTreeUpdate.
    void InitializeFramework();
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

    // Every onlineConfigUpdateDelaySec seconds: downloads the bucket root's "config.json"
    // through the patch manager's download queue (once the patch manager exists) and, when
    // it came without error, writes it to the patch folder and reads it as the tree.
    void StartOnlineTreeUpdate();
    void OnOnlineConfigReceived(Download::DownloadResult& result);
    EventAccess<> onOnlineConfigUpdate() { return {_onOnlineConfigUpdate, EventAccess<>::Adding::Combine}; }
    float onlineConfigUpdateDelaySec() const { return _onlineConfigUpdateDelaySec; }

    // The task "CoreEnd": marks the core initialised (SystemCore's isInitialized).
    std::shared_ptr<SimpleTask> GetInitializeTask();
    Patch::PatchManager* PatchManager() const { return _patchManager; }

private:
    void ReadCachedOnlineConfig();
    void RefreshDelay();
    Engine::Routine OnlineTreeUpdate();

    float _onlineConfigUpdateDelaySec = defaultOnlineConfigUpdateDelaySec;
    HandlerList<> _onOnlineConfigUpdate;
    Patch::PatchManager* _patchManager = nullptr;
    std::unique_ptr<TaskQueue> _lookupQueue;
    Engine::RoutineHandle _onlineTreeRoutine;
    // Cleared when the core goes, so late callbacks do nothing.
    std::shared_ptr<SystemCoreStartup*> _self = std::make_shared<SystemCoreStartup*>(this);
};

}  // namespace Framework
