#include "framework/online/BlobStorage.h"

#include <optional>

#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/online/FilePack.h"
#include "framework/online/NamesList.h"
#include "framework/online/StorageMapper.h"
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
    if (result.Successful() && result.Data) content = result.Data->Content.value_or(Bytes{});
}

}  // namespace

std::string BlobStorage::MakeBlobPath(std::string_view name) { return "/raw/" + std::string(name); }

void BlobStorage::InitComponent(BlobStorage* instance) {
    ServiceComponent::InitComponent(instance);
    AssetManagement::AssetManagerExternalUrlExtension::SetStorageFetch(
        [](const std::string& name, std::optional<Bytes>& content) { return FetchStorageImage(name, content); });
}

Engine::Routine BlobStorage::GetBlob(std::string name, OperationResult<Blob>* result) {
    OperationResult<Blob> own;
    if (result == nullptr) result = &own;
    ++downloadsCount;
    lastBlobDownloaded = name;
    RequestParams request;
    request.Url = MakeGameApiUrl(serviceName, MakeBlobPath(name));
    co_await RunRequest(request, result);
    if (result->Successful()) {
        Blob blob;
        blob.Name = name;
        blob.Content = result->ResponseData;
        blob.CacheTtl = 0;
        result->Data = std::move(blob);
    } else {
        result->Data.reset();
    }
    result->Finish();
}

Engine::Routine BlobStorage::GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) {
    BatchOperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const NamesList list(std::move(names));
    if (list.Names.empty()) co_return;
    lastBlobDownloaded = list.Names.back();
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeGameApiUrl(serviceName, "/batch");
    const std::string body = JsonUtils::Serialize(list);
    request.Body.assign(body.begin(), body.end());
    co_await RunRequest(request, static_cast<OperationResult<std::vector<Blob>>*>(result));
    std::optional<FilePack> pack;
    if (result->Successful()) pack = DecodeJson<FilePack>(result->ResponseData);
    if (pack) {
        auto& blobs = result->Data.emplace();
        if (pack->Files) {
            for (auto& [fileName, content] : *pack->Files) {
                Blob blob;
                blob.Name = fileName;
                blob.Content = std::move(content);
                blob.CacheTtl = 0;
                blobs.push_back(std::move(blob));
            }
            downloadsCount += static_cast<std::int64_t>(pack->Files->size());
        }
    }
    result->Finish();
}

}  // namespace Framework::Online
