#pragma once
// Files and images that are not part of the application's assets: pictures at web
// addresses and images of the makers' file storage. Every fetched file is kept in the file
// cache under the local path of its address; images decoded from the file cache are also
// kept in a memory cache for the life of the process. Downloads by address run one at a time
// on one download queue shared by these operations; storage images come from the backend's
// file storage through the storage source that the online library registers when its blob
// storage starts.
//
// Local path of an address: an address that does not begin with "http" is first put after
// the storage base address; the local path is then "/", a folder named by a key of the
// address's scheme and authority (host, port, user) with "-" and a key of its query appended
// when it has a query, then the address's path with dot segments resolved and percent
// escapes decoded, and, when that ends with "/", the signed decimal hash of its escaped path
// and query appended (internal/ExternalUrl.h). So addresses that differ in scheme, host, port
// or query are different files. A storage image is cached under the decoded path alone of
// the storage base followed by its name (no key folder, no hash). A decoded path with a ".."
// segment, a backslash or a NUL (from escapes such as "..%2F") is never cached: its content
// is still handed to the callback. Addresses are logged without their query.
//
// The callbacks get the caller's address, except the byte and file operations', which get
// the local path. The asset manager argument is not used. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/assets/download/DownloadManager.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture2D.h"

namespace Framework::AssetManagement {

class AssetManager;

class AssetManagerExternalUrlExtension {
public:
    using Bytes = std::vector<std::uint8_t>;
    // The texture is nullptr after a failure.
    using TextureCallback = std::function<void(Engine::Texture2D*, const std::string&)>;
    // The bytes are nullptr after a failure.
    using BytesCallback = std::function<void(const Bytes*, const std::string&)>;
    using FileCallback = std::function<void(const std::string&)>;
    // A routine that fetches the named file of the backend's file storage and sets `content`
    // to its bytes on success (left none otherwise).
    using StorageFetch = std::function<Engine::Routine(const std::string& name, std::optional<Bytes>& content)>;

    // The address of the makers' public file storage, ending with "/" (a deployment setting).
    static inline std::string StorageBaseUrl;

    // An image: the memory cache, then the file cache, else a download. True when the
    // callback already ran with a cached image; otherwise it runs once the download ends. A
    // cached image equal to the decoder's placeholder is removed from both caches and
    // downloaded again. Nothing for an empty address or no callback (false).
    static bool DownloadExternalUrl(AssetManager& manager, const std::string& externalUrl, TextureCallback callback);
    // Raw bytes: the file cache (an empty cached file is deleted), else a download. True when
    // the callback already ran.
    static bool DownloadBytesExternalUrl(AssetManager& manager, const std::string& externalUrl, BytesCallback callback);
    // Makes sure the file is in the file cache and returns its local path at once; the
    // callback runs when a download it started ends. "" (and no callback) for an empty
    // address or one whose local path cannot be cached.
    static std::string DownloadAndCacheExternalFile(AssetManager& manager, const std::string& externalUrl,
                                                    FileCallback callback);
    // DownloadExternalUrl, logging a failure.
    static void PreloadExternalUrl(AssetManager& manager, const std::string& externalUrl);
    // The memory cache or the file cache holds the address's local path.
    static bool IsExternalUrlPreloaded(AssetManager& manager, const std::string& externalUrl);
    // Drops the address's image from the memory cache; the file stays cached.
    static void ReleaseExternalAsset(AssetManager& manager, const std::string& externalUrl);
    // Whether the storage image is in the file cache.
    static bool IsStorageImageDownloaded(AssetManager& manager, const std::string& externalUrl);
    // A storage image: the file cache, else fetched from the file storage and cached. Calls
    // back only on success. `cacheDelay` is not used.
    static void DownloadFromStorage(AssetManager& manager, const std::string& externalUrl, int cacheDelay,
                                    TextureCallback callback);
    // Decodes the bytes into a new texture and calls back with it and `url`.
    static void ResolveTexture(AssetManager& manager, const std::string& url, const Bytes& bytes,
                               const TextureCallback& callback);
    // The local path rule above; "" for an address that is no absolute URL.
    static std::string getLocalPathFromExternalUrl(AssetManager& manager, const std::string& externalUrl);

    // Where storage images come from (the online library sets it); without one a storage
    // fetch fails.
    static void SetStorageFetch(StorageFetch fetch);
    // The download queue of these operations.
    static Download::DownloadManager& Downloader();
};

}  // namespace Framework::AssetManagement
