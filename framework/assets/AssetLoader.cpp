/*
 * Fills load entries with their objects, either blocking the thread (Load) or as a coroutine
 * (LoadAsync). The path's origin picks the source: the resource folder gives an object directly,
 * while the other file origins give a raw source that a processor turns into one. A bundle entry
 * with children then has its members loaded from the bundle, drops the bundle itself and has it
 * unloaded after a delay. A missing member makes Load throw, whereas LoadAsync logs it and goes
 * on.
 */
#include "framework/assets/AssetLoader.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "core/SystemUpdaterComponent.h"
#include "framework/assets/AssetData.h"
#include "framework/assets/AssetFileReader.h"
#include "framework/assets/PathHelper.h"
#include "framework/assets/internal/RawSource.h"
#include "platform/base/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Waits.h"
#include "platform/engine/WebRequest.h"

namespace Framework::AssetManagement {

using Engine::ObjectKind;

namespace {

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The resource folder's path of a source: only the trailing extension goes.
std::string WithoutTrailingExtension(const std::string& source, const std::string& extension) {
    // The source icons/a.png with extension .png gives icons/a; a source that does not end in the
    // extension is returned whole.
    if (extension.empty() || !EndsWith(source, extension)) return source;
    return source.substr(0, source.size() - extension.size());
}

std::string NoKindMessage(const AssetLoadInfo& entry) {
    return "Could not get type for extension '" + entry.mainAsset->Extension() + "' in : '" + entry.Id() + "'";
}

// Load is not a coroutine and cannot wait out the delay, so the unload runs on the updater's
// component, which is created here if there is none yet.
void StartBundleUnload(Engine::AssetBundle* bundle) {
    SystemUpdaterComponent* host = SystemUpdater::Updater();
    if (host == nullptr) host = SystemUpdater::Initialize(nullptr);
    host->StartCoroutine(AssetLoader::UnloadAssetBundleObjectMemoryAsync(
        AssetLoader::assetBundleDelayedDataUnloadDelayInSeconds, Engine::Handle<Engine::AssetBundle>(bundle)));
}

}  // namespace

AssetLoader::AssetLoader(const AssetProcessorManager::Processors& processors)
    : _processorsManager(std::make_shared<AssetProcessorManager>(processors)) {
    FillTables();
}

AssetLoader::AssetLoader(std::shared_ptr<AssetProcessorManager> processorsManager)
    : _processorsManager(std::move(processorsManager)) {
    FillTables();
}

void AssetLoader::FillTables() {
    // Keys include the dot and are matched by exact case, so .PNG is not found. The kind is needed
    // for resources and for bundle members; files read from disk go by their processor instead.
    _typeByExtensionMap = {
        {".plamod", ObjectKind::GameObject}, {".png", ObjectKind::Texture2D},  {".psd", ObjectKind::Texture2D},
        {".jpg", ObjectKind::Texture2D},     {".mp3", ObjectKind::AudioClip},  {".ogg", ObjectKind::AudioClip},
        {".txt", ObjectKind::TextAsset},     {".json", ObjectKind::TextAsset}, {".mat", ObjectKind::Material},
        {".otf", ObjectKind::Font},          {".ttf", ObjectKind::Font},       {".asset", ObjectKind::Object},
    };
    // Load sends sources with these endings through AssetFileReader rather than a web request.
    _fileReaderExtension = {".bdlpack"};
}

std::optional<ObjectKind> AssetLoader::GetResourceType(std::string_view extension) const {
    const auto it = _typeByExtensionMap.find(std::string(extension));
    if (it == _typeByExtensionMap.end()) return std::nullopt;
    return it->second;
}

void AssetLoader::AddExtension(const std::string& extension, ObjectKind kind, std::shared_ptr<IAssetProcessor> processor) {
    // An extension already in the table gets the new kind.
    _typeByExtensionMap[extension] = kind;
    _processorsManager->AddProcessor(extension, std::move(processor));
}

std::string AssetLoader::RequestUrl(const std::string& source) const {
    return _escapeUrl ? PathHelper::EscapeURL(source) : source;
}

void AssetLoader::ProcessData(const Any& source, AssetLoadInfo& entry) {
    IAssetProcessor* processor = _processorsManager->GetProcessor(entry.mainAsset->Extension());
    // An extension without its own processor falls back to the default one.
    if (processor == nullptr) processor = &_defaultProcessor;
    entry.SetData(processor->Process(entry.Id(), source));
}

void AssetLoader::Load(AssetLoadInfo& entry) {
    // An entry without children can reuse a bundle still in memory, found by the name
    // AssetBundleProcessor gave it, which is the asset id. This avoids loading the same bundle a
    // second time.
    if (entry.LoadBundleOnly()) {
        if (Engine::AssetBundle* held = Engine::AssetBundle::Find(entry.Id())) {
            entry.SetData(AssetData::FromEngineObject(held));
            return;
        }
    }
    const AssetPath& path = *entry.mainAsset;
    switch (path.Origin()) {
        case AssetOrigin::Resources: {
            const std::optional<ObjectKind> kind = GetResourceType(path.Extension());
            if (!kind) {
                // The entry stays unloaded after this warning; LoadAsync throws in the same case.
                Log::Warning(NoKindMessage(entry) + " File will not be loaded");
                return;
            }
            // A null result still marks the entry loaded, only with no data, so IsLoaded alone
            // does not tell whether an object was found.
            entry.SetData(AssetData::FromEngineObject(
                Engine::Resources::Load(WithoutTrailingExtension(path.Source(), path.Extension()), *kind)));
            break;
        }
        case AssetOrigin::StreamingAssets:
        case AssetOrigin::PersistentDataPath: {
            Any raw;
            // On the iPhone every source takes the reader; elsewhere the ending of the source
            // decides.
            const bool useReader = Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer ||
                                   std::any_of(_fileReaderExtension.begin(), _fileReaderExtension.end(),
                                               [&](const std::string& e) { return EndsWith(path.Source(), e); });
            if (useReader) {
                raw = Internal::RawSource::Of(std::make_shared<AssetFileReader>(PathHelper::CleanPath(path.Source()), path.Origin()));
            } else {
                auto request = Engine::WebRequest::Get(RequestUrl(path.Source()));
                request->SendWebRequest();
                while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                raw = Internal::RawSource::Of(std::move(request));
            }
            // With processing off, the entry keeps the raw source itself as its data.
            if (entry.processData)
                ProcessData(raw, entry);
            else
                entry.SetData(std::move(raw));
            break;
        }
        // A bundle member has no file of its own; LoadMembers fills it through its bundle's entry.
        case AssetOrigin::AssetBundle: break;
    }
    if (entry.IsBundled() && !entry.children.empty()) {
        if (auto* bundle = AssetData::As<Engine::AssetBundle>(entry.Data())) LoadMembers(entry, *bundle);
    }
}

void AssetLoader::LoadMembers(AssetLoadInfo& entry, Engine::AssetBundle& bundle) {
    for (const auto& child : entry.children) {
        const std::optional<ObjectKind> kind = GetResourceType(child->mainAsset->Extension());
        // The first member that fails ends the loop; members before it keep their objects.
        if (!kind) throw Base::InvalidOperationException(NoKindMessage(*child));
        Engine::Object* member = bundle.LoadAsset(child->mainAsset->Source(), *kind);
        if (member == nullptr)
            throw Base::InvalidOperationException("The bundle '" + entry.Id() + "' has no member '" +
                                                  child->mainAsset->Source() + "' of that kind");
        child->SetData(AssetData::FromEngineObject(member));
    }
    // The entry lets go of the bundle before its unload is scheduled, and SetData keeps the entry
    // marked as loaded. The members live on in the children's own data.
    entry.SetData(Any());
    StartBundleUnload(&bundle);
}

// The entry is taken by value so that the coroutine shares its ownership and it outlives every
// wait.
Engine::Routine AssetLoader::LoadAsync(std::shared_ptr<AssetLoadInfo> entry) {
    if (entry->LoadBundleOnly()) {
        if (Engine::AssetBundle* held = Engine::AssetBundle::Find(entry->Id())) {
            entry->SetData(AssetData::FromEngineObject(held));
            co_return;
        }
    }
    // A copy of the pointer keeps the path valid across the waits even if the entry is reset
    // meanwhile.
    const std::shared_ptr<AssetPath> path = entry->mainAsset;
    if (path->Origin() == AssetOrigin::Resources) {
        const std::optional<ObjectKind> kind = GetResourceType(path->Extension());
        if (!kind) throw Base::InvalidOperationException(NoKindMessage(*entry));
        const std::shared_ptr<Engine::LoadRequest> request =
            Engine::Resources::LoadAsync(WithoutTrailingExtension(path->Source(), path->Extension()), *kind);
        // Capturing by reference works because the request lives in the coroutine's frame, which
        // stays in place while suspended.
        co_await Engine::WaitUntil([&request] { return request->isDone(); });
        entry->SetData(AssetData::FromEngineObject(request->asset()));
    } else if (path->Origin() == AssetOrigin::StreamingAssets || path->Origin() == AssetOrigin::PersistentDataPath) {
        std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(RequestUrl(path->Source()));
        request->SendWebRequest();
        co_await Engine::WaitUntil([&request] { return request->isDone(); });
        // The error is only logged; the raw source still goes on to the processor, and for a
        // bundle that one throws when it gets none.
        if (request->HasError()) Engine::Debug::LogError(request->error());
        Any raw = Internal::RawSource::Of(std::move(request));
        if (entry->processData)
            ProcessData(raw, *entry);
        else
            entry->SetData(std::move(raw));
    }
    if (!entry->IsBundled() || entry->children.empty()) co_return;

    // The handle is checked again for each member, because the bundle may be destroyed during the
    // waits in between.
    Engine::Handle<Engine::AssetBundle> bundle(AssetData::As<Engine::AssetBundle>(entry->Data()));
    if (!bundle.IsAlive()) co_await Engine::NextFrame{};
    for (const std::shared_ptr<AssetLoadInfo>& child : entry->children) {
        std::shared_ptr<Engine::LoadRequest> request;
        // C++ does not allow co_await inside a catch handler. A failure therefore just leaves the
        // request empty, and the waiting is done after the try block.
        try {
            const std::optional<ObjectKind> kind = GetResourceType(child->mainAsset->Extension());
            if (!kind) throw Base::InvalidOperationException(NoKindMessage(*child));
            if (!bundle.IsAlive()) throw Base::InvalidOperationException("The bundle '" + entry->Id() + "' was not loaded");
            request = bundle->LoadAssetAsync(child->mainAsset->Source(), *kind);
            // No asset right after the start counts as a missing member. Clearing the request
            // sends the code below to the branch that skips the member.
            if (request->asset() == nullptr) {
                request.reset();
                throw Base::InvalidOperationException("The bundle '" + entry->Id() + "' has no member of that kind");
            }
        } catch (const std::exception& e) {
            Log::Error("Could not load assets " + child->mainAsset->Source() + "\n" + e.what());
        }
        if (request) {
            co_await Engine::WaitUntil([&request] { return request->isDone(); });
            child->SetData(AssetData::FromEngineObject(request->asset()));
        } else {
            // A failed member costs one frame and is not marked loaded; the next one is still
            // tried.
            co_await Engine::NextFrame{};
        }
    }
    // This marks the bundle entry loaded even if some members failed, and does so before the delay
    // begins.
    entry->SetData(Any());
    // Unlike Load, this waits for the unload, so the routine ends only after the delay.
    co_await UnloadAssetBundleObjectMemoryAsync(assetBundleDelayedDataUnloadDelayInSeconds, bundle);
}

Engine::Routine AssetLoader::UnloadAssetBundleObjectMemoryAsync(float delay, Engine::Handle<Engine::AssetBundle> bundle) {
    if (bundle.IsNone()) co_return;
    Engine::WaitForSeconds wait(delay);
    co_await wait;
    // The bundle is looked up only after the wait, since it may have been destroyed in the
    // meantime; then there is nothing left to unload.
    if (Engine::AssetBundle* held = bundle.Get()) held->Unload(false);
}

}  // namespace Framework::AssetManagement
