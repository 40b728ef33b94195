#pragma once
// Reads one load entry from its origin and hands the raw source to the processor of its
// extension (the default processor when none serves it).
//
// - Resource folder: by the source without its trailing extension and by the object kind
//   of the extension (never processed).
// - Streaming and persistent folders: synchronously, a file reader for ".bdlpack" files
//   (and for every file on the iPhone), a web request polled with 1 ms sleeps otherwise;
//   resumably, always a web request waited for frame by frame.
// - Bundle members are read through their bundle's entry; a bundle read for its members is
//   unloaded one second later, the members' objects staying valid. A bundle the engine
//   still holds under an entry's id is used instead of being read again.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/assets/AssetLoadInfo.h"
#include "framework/assets/AssetProcessorManager.h"
#include "framework/assets/DefaultProcessor.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Routine.h"

namespace Framework::AssetManagement {

class AssetLoader {
public:
    static constexpr float assetBundleDelayedDataUnloadDelayInSeconds = 1;

    explicit AssetLoader(const AssetProcessorManager::Processors& processors);
    explicit AssetLoader(std::shared_ptr<AssetProcessorManager> processorsManager);

    // Loads at once; a failure of a processor or of a bundle member is thrown.
    void Load(AssetLoadInfo& entry);
    // Loads frame by frame; a processor's failure ends the routine with that failure.
    Engine::Routine LoadAsync(std::shared_ptr<AssetLoadInfo> entry);

    std::optional<Engine::ObjectKind> GetResourceType(std::string_view extension) const;
    // Runs the processor of the entry's extension on the source; its result becomes the
    // entry's object.
    void ProcessData(const Any& source, AssetLoadInfo& entry);
    // Sets (or replaces) the extension's object kind and adds its processor (a second
    // processor for an extension is an argument error).
    void AddExtension(const std::string& extension, Engine::ObjectKind kind, std::shared_ptr<IAssetProcessor> processor);
    // Waits `delay` seconds of game time, then unloads the bundle when it is still held
    // (the objects taken from it stay).
    static Engine::Routine UnloadAssetBundleObjectMemoryAsync(float delay, Engine::Handle<Engine::AssetBundle> bundle);

    bool EscapeUrl() const { return _escapeUrl; }
    void SetEscapeUrl(bool value) { _escapeUrl = value; }

private:
    void FillTables();
    // The request URL of a source (escaped when asked).
    std::string RequestUrl(const std::string& source) const;
    // Reads the members of a bundle entry out of its loaded bundle (synchronous path).
    void LoadMembers(AssetLoadInfo& entry, Engine::AssetBundle& bundle);

    std::unordered_map<std::string, Engine::ObjectKind> _typeByExtensionMap;
    std::vector<std::string> _fileReaderExtension;
    DefaultProcessor _defaultProcessor;
    std::shared_ptr<AssetProcessorManager> _processorsManager;
    bool _escapeUrl = false;
};

}  // namespace Framework::AssetManagement
