/*
 * Serves images, raw bytes and files by address, from a cache when it can and otherwise from the
 * network or the storage source. An address is first turned into a local path, which keys the file
 * cache and, for images by address, the texture cache; IsCacheablePath is asked before the file
 * cache is used. A miss goes to Queue, whose finish handler writes the file and then runs the
 * callback, while storage images are fetched by a coroutine. All operations share the one State()
 * object, so SetStorageFetch has to run before an uncached storage image can be fetched.
 */
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"

#include <exception>
#include <memory>
#include <utility>

#include "core/FileCache.h"
#include "core/Log.h"
#include "core/Loom.h"
#include "core/SystemUpdaterComponent.h"
#include "core/util/ObservableDictionary.h"
#include "framework/assets/download/internal/ExternalUrl.h"
#include "platform/base/PercentCoding.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Handle.h"

namespace Framework::AssetManagement {

namespace {

using Bytes = AssetManagerExternalUrlExtension::Bytes;
using Engine::Texture2D;
using IO::FileCache;
using namespace Internal;

constexpr std::string_view failedDownloading = "Failed downloading: {0} ...\nLocal save target: {1}\nError: {2}";

// Made on first use; lives as long as the process.
struct SharedState {
    Download::DownloadManager downloader;
    // What the decoder leaves for bytes it cannot read, kept for comparison; IsPlaceholder makes
    // it on demand.
    Engine::Handle<Texture2D> invalidPlaceholderTexture;
    // Keyed by local path. DownloadExternalUrl fills it only with images decoded from the file
    // cache, not with fresh downloads.
    Collections::ObservableDictionary<std::string, Engine::Handle<Texture2D>> textureCache;
    AssetManagerExternalUrlExtension::StorageFetch storageFetch;
};

SharedState& State() {
    static SharedState state;
    return state;
}

// The address with the storage base in front when it does not begin with "http".
std::string FullAddress(const std::string& externalUrl) {
    return externalUrl.starts_with("http") ? externalUrl : AssetManagerExternalUrlExtension::StorageBaseUrl + externalUrl;
}

std::string LocalPath(const std::string& externalUrl) {
    const std::optional<ExternalUrl> url = ExternalUrl::Parse(FullAddress(externalUrl));
    return url ? url->LocalPath() : std::string();
}

// The decoded path of a storage image's address (no hash rule).
std::string StoragePath(const std::string& externalUrl) {
    // The base goes in front of every name, even one that begins with "http", unlike in
    // FullAddress. The path also lacks the key folder, so a file cached under it is not found
    // through LocalPath.
    const std::optional<ExternalUrl> url = ExternalUrl::Parse(AssetManagerExternalUrlExtension::StorageBaseUrl + externalUrl);
    return url ? Base::PercentCoding::Decode(url->path) : std::string();
}

// A read that throws is logged and reported as no bytes, so callers treat it as a miss and go on
// to download or fetch.
std::optional<Bytes> ReadCache(const std::string& localPath) {
    try {
        return FileCache::Read(localPath);
    } catch (const std::exception& e) {
        Log::Exception(e, "Failed reading file {0}", localPath);
        return std::nullopt;
    }
}

// A failed delete is only logged; both callers go on to download the content again.
void DeleteCache(const std::string& localPath) {
    try {
        FileCache::Delete(localPath);
    } catch (const std::exception& e) {
        Log::Exception(e, "Failed deleting file {0}", localPath);
    }
}

// Writes a downloaded content under its local path; a path that may not be cached is only
// logged.
void WriteCache(const std::string& externalUrl, const std::string& localPath, const Bytes& content) {
    // The finish handlers and ILoadFromPath call this without checking the path themselves, so
    // this test is what keeps a path with a ".." segment from being written. They still hand the
    // content to their callback.
    if (!IsCacheablePath(localPath)) {
        Log::WarningCategory("ExternalURL", "Not caching {0}: its local path is unsafe", WithoutQuery(externalUrl));
        return;
    }
    try {
        FileCache::Write(localPath, content);
    } catch (const std::exception& e) {
        Log::Exception(e, "Failed writing file {0}", localPath);
    }
}

// Makes a new texture on each call. The outcome of LoadImage is not passed on, so a caller that
// must know whether the bytes were an image has to ask IsPlaceholder.
Texture2D* Decode(const Bytes& bytes) {
    auto* texture = Engine::AssetObject::Create<Texture2D>(0, 0);
    texture->LoadImage(bytes);
    return texture;
}

bool IsPlaceholder(const Texture2D& image) {
    SharedState& state = State();
    Texture2D* placeholder = state.invalidPlaceholderTexture.Get();
    // True on first use, and again whenever the handle no longer yields a texture, in which case
    // the placeholder is simply rebuilt.
    if (placeholder == nullptr) {
        // The byte values 0 to 255 in order form no image, so decoding them yields the decoder's
        // placeholder.
        Bytes undecodable(256);
        for (int i = 0; i < 256; ++i) undecodable[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        placeholder = Decode(undecodable);
        state.invalidPlaceholderTexture = Engine::Handle<Texture2D>(placeholder);
    }
    // The sizes are compared first, so the pixels of an image with other dimensions are never
    // fetched.
    return image.width() == placeholder->width() && image.height() == placeholder->height() &&
           image.GetPixels32() == placeholder->GetPixels32();
}

// The finished download's first content, when one file finished with a non-empty body.
const Bytes* FirstContent(const Download::DownloadResult& result) {
    // The returned pointer points into the result, so it may be used only while the result lives.
    // An empty body gives nullptr just as a missing one does.
    if (result.FileDownloaded() < 1 || result.FileResults().empty()) return nullptr;
    const auto& content = result.FileResults()[0]->Content;
    return content && !content->empty() ? &*content : nullptr;
}

void LogFailure(const std::string& externalUrl, const std::string& localPath, const Download::DownloadResult& result) {
    Log::Error(failedDownloading, WithoutQuery(externalUrl), localPath, result.Error().value_or(""));
}

// A one-file download of the address held in memory on the shared queue.
void Queue(const std::string& externalUrl, std::function<void(Download::DownloadResult&)> onFinished) {
    Download::DownloadParameters parameters;
    parameters.onFinished = std::move(onFinished);
    State().downloader.Download(FullAddress(externalUrl), "", std::move(parameters));
}

// The strings and the callback are taken by value because the coroutine resumes after its caller
// has returned; references would dangle by then.
Engine::Routine ILoadFromPath(std::string storagePath, std::string externalUrl,
                              AssetManagerExternalUrlExtension::TextureCallback callback) {
    // A copy, so a SetStorageFetch call during the wait does not replace the function that is
    // running.
    const AssetManagerExternalUrlExtension::StorageFetch fetch = State().storageFetch;
    if (!fetch) co_return;
    std::optional<Bytes> content;
    // The fetch fills content by reference, which works because content lives in the coroutine's
    // frame across the wait.
    co_await fetch(externalUrl, content);
    if (!content) co_return;
    WriteCache(externalUrl, storagePath, *content);
    Texture2D* texture = Decode(*content);
    if (callback) callback(texture, externalUrl);
}

}  // namespace

bool AssetManagerExternalUrlExtension::DownloadExternalUrl(AssetManager&, const std::string& externalUrl,
                                                           TextureCallback callback) {
    if (!callback || externalUrl.empty()) return false;
    SharedState& state = State();
    const std::string localPath = LocalPath(externalUrl);
    if (IsCacheablePath(localPath)) {
        Engine::Handle<Texture2D> entry;
        // The file is read only when the path has no entry; its decoded image is stored at once,
        // before the placeholder test, which is why a bad one has to be removed again below.
        if (!state.textureCache.TryGetValue(localPath, entry)) {
            if (const std::optional<Bytes> bytes = ReadCache(localPath)) {
                entry = Engine::Handle<Texture2D>(Decode(*bytes));
                state.textureCache.Set(localPath, entry);
            }
        }
        if (Texture2D* image = entry.Get()) {
            if (!IsPlaceholder(*image)) {
                callback(image, externalUrl);
                return true;
            }
            Log::ErrorCategory("ExternalURL", "invalid texture detected, removing from cache {0}", localPath);
            // File and entry must both go: a remaining file would be decoded to the same
            // placeholder on the next request, and a remaining entry would be found before the
            // file.
            DeleteCache(localPath);
            state.textureCache.Remove(localPath);
        }
    }
    Log::DebugCategory("DownloadExternalUrl", "DownloadExternalUrl, url={0}", WithoutQuery(externalUrl));
    // Captures copies, since the handler runs when the download ends and the locals may be gone.
    // The callback can be moved because the path that calls it directly has already returned.
    Queue(externalUrl, [externalUrl, localPath, callback = std::move(callback)](Download::DownloadResult& result) {
        Texture2D* texture = nullptr;
        if (result.HasError) {
            LogFailure(externalUrl, localPath, result);
        } else if (const Bytes* content = FirstContent(result)) {
            WriteCache(externalUrl, localPath, *content);
            texture = Decode(*content);
        }
        // Runs after every outcome. An error, or a finished download without content, leaves the
        // texture nullptr; only the error is logged.
        callback(texture, externalUrl);
    });
    return false;
}

bool AssetManagerExternalUrlExtension::DownloadBytesExternalUrl(AssetManager&, const std::string& externalUrl,
                                                                BytesCallback callback) {
    if (!callback || externalUrl.empty()) return false;
    const std::string localPath = LocalPath(externalUrl);
    if (IsCacheablePath(localPath) && FileCache::Contains(localPath)) {
        const std::optional<Bytes> bytes = ReadCache(localPath);
        if (bytes && !bytes->empty()) {
            // The pointer refers to a local, so the callback must copy the bytes if it needs them
            // later.
            callback(&*bytes, localPath);
            return true;
        }
        // Reached when the cached file is empty or could not be read; without the delete,
        // DownloadAndCacheExternalFile would go on accepting it as present.
        DeleteCache(localPath);
    }
    Log::DebugCategory("DownloadExternalUrl", "DownloadExternalUrl, url={0}", WithoutQuery(externalUrl));
    Queue(externalUrl, [externalUrl, localPath, callback = std::move(callback)](Download::DownloadResult& result) {
        const Bytes* content = nullptr;
        if (result.HasError) {
            LogFailure(externalUrl, localPath, result);
        } else if ((content = FirstContent(result)) != nullptr) {
            WriteCache(externalUrl, localPath, *content);
        }
        // The bytes belong to the download result, so they too have to be copied to outlive the
        // callback.
        callback(content, localPath);
    });
    return false;
}

std::string AssetManagerExternalUrlExtension::DownloadAndCacheExternalFile(AssetManager&, const std::string& externalUrl,
                                                                           FileCallback callback) {
    if (externalUrl.empty()) return "";
    const std::string localPath = LocalPath(externalUrl);
    if (!IsCacheablePath(localPath)) {
        Log::WarningCategory("ExternalURL", "Not caching {0}: its local path is unsafe", WithoutQuery(externalUrl));
        return "";
    }
    // The callback is not run here, so a caller must act on the returned path rather than wait.
    if (FileCache::Contains(localPath)) return localPath;
    Log::DebugCategory("DownloadExternalUrl", "DownloadAndCacheExternalFile, url={0}", WithoutQuery(externalUrl));
    Queue(externalUrl, [externalUrl, localPath, callback = std::move(callback)](Download::DownloadResult& result) {
        if (result.HasError) {
            LogFailure(externalUrl, localPath, result);
        } else if (const Bytes* content = FirstContent(result)) {
            WriteCache(externalUrl, localPath, *content);
        }
        // Runs after a failed download as well, so being called does not prove that the file
        // exists.
        if (callback) callback(localPath);
    });
    return localPath;
}

void AssetManagerExternalUrlExtension::PreloadExternalUrl(AssetManager& manager, const std::string& externalUrl) {
    // This callback also satisfies the check in DownloadExternalUrl, which does nothing without
    // one.
    DownloadExternalUrl(manager, externalUrl, [externalUrl](Texture2D* texture, const std::string&) {
        if (texture == nullptr) Log::Error("PreloadExternalUrl for {0} failed !", WithoutQuery(externalUrl));
    });
}

bool AssetManagerExternalUrlExtension::IsExternalUrlPreloaded(AssetManager&, const std::string& externalUrl) {
    if (externalUrl.empty()) return false;
    const std::string localPath = LocalPath(externalUrl);
    if (!IsCacheablePath(localPath)) return false;
    return State().textureCache.ContainsKey(localPath) || FileCache::Contains(localPath);
}

void AssetManagerExternalUrlExtension::ReleaseExternalAsset(AssetManager&, const std::string& externalUrl) {
    if (externalUrl.empty()) return;
    // If the file is still cached, IsExternalUrlPreloaded stays true and the next
    // DownloadExternalUrl decodes it again.
    State().textureCache.Remove(LocalPath(externalUrl));
}

bool AssetManagerExternalUrlExtension::IsStorageImageDownloaded(AssetManager&, const std::string& externalUrl) {
    Log::Trace("URI:storage/{0}", WithoutQuery(externalUrl));
    const std::string storagePath = StoragePath(externalUrl);
    return IsCacheablePath(storagePath) && FileCache::Contains(storagePath);
}

void AssetManagerExternalUrlExtension::DownloadFromStorage(AssetManager& manager, const std::string& externalUrl, int,
                                                           TextureCallback callback) {
    if (!callback || externalUrl.empty()) return;
    Log::Trace("URI:storage/{0}", WithoutQuery(externalUrl));
    const std::string storagePath = StoragePath(externalUrl);
    if (IsCacheablePath(storagePath)) {
        // The texture cache is not consulted, so each call that hits the file decodes a new
        // texture.
        if (const std::optional<Bytes> bytes = ReadCache(storagePath)) {
            ResolveTexture(manager, externalUrl, *bytes, callback);
            return;
        }
    }
    Engine::Behaviour* host = SystemUpdaterComponent::Instance();
    // Either component can run the coroutine; with neither, nothing is fetched and the callback
    // does not run.
    if (host == nullptr) host = Loom::Current();
    if (host != nullptr) host->StartCoroutine(ILoadFromPath(storagePath, externalUrl, std::move(callback)));
}

void AssetManagerExternalUrlExtension::ResolveTexture(AssetManager&, const std::string& url, const Bytes& bytes,
                                                      const TextureCallback& callback) {
    Texture2D* texture = Decode(bytes);
    if (callback) callback(texture, url);
}

std::string AssetManagerExternalUrlExtension::getLocalPathFromExternalUrl(AssetManager&, const std::string& externalUrl) {
    return LocalPath(externalUrl);
}

void AssetManagerExternalUrlExtension::SetStorageFetch(StorageFetch fetch) { State().storageFetch = std::move(fetch); }

Download::DownloadManager& AssetManagerExternalUrlExtension::Downloader() { return State().downloader; }

}  // namespace Framework::AssetManagement
