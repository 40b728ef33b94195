/*
 * Turns blob names into addresses and moves the files between the game and the backend. Each
 * single-blob transfer first builds its path or URL, and a name that gives none ends it before any
 * counter, request or event. Accepted ones go through the Internal blob helpers, while a batch is
 * one POST whose answer is unpacked here. The event is queued once the transfer has ended,
 * whatever its outcome. InitComponent also makes the storage lookup available to the asset
 * manager.
 */
#include "framework/online/BlobStorage.h"

#include <optional>

#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/online/FilePack.h"
#include "framework/online/NamesList.h"
#include "framework/online/StorageMapper.h"
#include "framework/online/internal/BlobName.h"
#include "framework/online/internal/BlobTransfer.h"
#include "framework/util/JsonUtils.h"

namespace Framework::Online {

namespace {

using Bytes = std::vector<std::uint8_t>;

// The asset manager's storage images: the blob of that name from the storage of medium
// durability, its bytes on success.
Engine::Routine FetchStorageImage(std::string name, std::optional<Bytes>& content) {
    IFileStorage* storage = StorageMapper::GetStorage(StorageDurability::Medium);
    if (storage == nullptr) co_return;
    OperationResult<Blob> result;
    co_await storage->GetBlob(name, &result);
    // A successful blob without content gives empty bytes, so the caller can tell it from a
    // failure, which leaves content as it was.
    if (result.Successful() && result.Data) content = result.Data->Content.value_or(Bytes{});
}

}  // namespace

std::optional<std::string> BlobStorage::MakeBlobPath(std::string_view name) { return Internal::RawBlobPath(name); }

std::optional<std::string> BlobStorage::MakeStaticFileUrl(std::string_view name) {
    const std::optional<std::string> encoded = Internal::EncodeBlobName(name);
    if (!encoded) {
        Log::Error("Bad blob name: {0}", name);
        return std::nullopt;
    }
    return "https://" + OnlineSettings::StaticFileHost + "/" + *encoded;
}

void BlobStorage::InitComponent(BlobStorage* instance) {
    TrackedService::InitComponent(instance);
    // The name is copied into the routine, which may outlast the caller's string; content stays a
    // reference and must live until the routine ends.
    AssetManagement::AssetManagerExternalUrlExtension::SetStorageFetch(
        [](const std::string& name, std::optional<Bytes>& content) { return FetchStorageImage(name, content); });
}

Engine::Routine BlobStorage::Download(std::string url, std::string name, std::string eventKind,
                                      OperationResult<Blob>* result) {
    co_await Internal::DownloadBlob(std::move(url), name, result);
    // The name is needed again here, so the download call above moves only the address.
    QueueEvent(MakeEvent(std::move(eventKind), {{"filename", name}}));
}

Engine::Routine BlobStorage::GetBlob(std::string name, OperationResult<Blob>* result) {
    // Takes the place of a missing result; it lives in the routine's frame, so the pointer stays
    // good across the waits.
    OperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const std::optional<std::string> path = MakeBlobPath(name);
    if (!path) co_return;
    ++downloadsCount;
    lastBlobDownloaded = name;
    co_await Download(MakeGameApiUrl(serviceName, *path), name, "BlobGet", result);
}

Engine::Routine BlobStorage::GetStaticFile(std::string name, OperationResult<Blob>* result) {
    if (result == nullptr) co_return;
    const std::optional<std::string> url = MakeStaticFileUrl(name);
    if (!url) co_return;
    co_await Download(*url, name, "StaticDownload", result);
}

Engine::Routine BlobStorage::PutPlayerBlob(Blob blob, OperationResult<Blob>* result) {
    OperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const std::optional<std::string> path = Internal::PlayerBlobPath(Core(), blob.Name);
    if (!path) co_return;
    ++uploadsCount;
    lastBlobUploaded = blob.Name;
    // Copied before the blob is moved into the upload, since the event still needs it.
    std::string name = blob.Name;
    co_await Internal::UploadBlob(MakeGameApiUrl(serviceName, *path), std::move(blob), result);
    QueueEvent(MakeEvent("BlobPut", {{"filename", std::move(name)}}));
}

Engine::Routine BlobStorage::PutApplicationBlob(Blob, OperationResult<Blob>*) { co_return; }

Engine::Routine BlobStorage::GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) {
    BatchOperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const NamesList list(std::move(names));
    // Must come before back(), which needs at least one name.
    if (list.Names.empty()) co_return;
    lastBlobDownloaded = list.Names.back();
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeGameApiUrl(serviceName, "/batch");
    const std::string body = JsonUtils::Serialize(list);
    request.Body.assign(body.begin(), body.end());
    co_await RunRequest(request, static_cast<OperationResult<std::vector<Blob>>*>(result));
    std::optional<FilePack> pack;
    // After a failed request the pack stays none and the answer is not decoded. Data is filled
    // before Finish, so a callback sees the blobs.
    if (result->Successful()) pack = DecodeJson<FilePack>(result->ResponseData);
    downloadsCount += Internal::TakeBlobs(pack, result->Data);
    result->Finish();
    QueueEvent(MakeEvent("BlobBatch", {{"count", list.Names.size()}}));
}

}  // namespace Framework::Online
