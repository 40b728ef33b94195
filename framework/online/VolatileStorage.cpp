#include "framework/online/VolatileStorage.h"

#include <map>

#include "framework/data/KeyedRecordFormatter.h"
#include "framework/online/NamesList.h"
#include "framework/online/internal/BlobName.h"
#include "framework/online/internal/BlobTransfer.h"

namespace Framework::Online {

namespace {

// The file pack of a MessagePack answer.
struct PackedFiles {
    std::optional<std::string> Context;
    std::optional<std::map<std::string, std::vector<std::uint8_t>>> Files;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("Context", &PackedFiles::Context), Key("Files", &PackedFiles::Files));
    }
};

}  // namespace

std::optional<std::string> VolatileStorage::MakeBlobPath(std::string_view name) { return Internal::RawBlobPath(name); }

Engine::Routine VolatileStorage::GetBlob(std::string name, OperationResult<Blob>* result) {
    OperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const std::optional<std::string> path = MakeBlobPath(name);
    if (!path) co_return;
    ++downloadsCount;
    lastBlobDownloaded = name;
    co_await Internal::DownloadBlob(MakeGameApiUrl(serviceName, *path), std::move(name), result);
}

Engine::Routine VolatileStorage::GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) {
    BatchOperationResult<Blob> own;
    if (result == nullptr) result = &own;
    RequestParams request = MessagePackPost(serviceName, "/batch", NamesList(std::move(names)));
    co_await RunRequest(request, static_cast<OperationResult<std::vector<Blob>>*>(result));
    std::optional<PackedFiles> pack;
    if (result->Successful()) pack = DecodeResponse<PackedFiles>(result->ResponseData);
    downloadsCount += Internal::TakeBlobs(pack, result->Data);
    result->Finish();
}

Engine::Routine VolatileStorage::PutPlayerBlob(Blob blob, OperationResult<Blob>* result) {
    OperationResult<Blob> own;
    if (result == nullptr) result = &own;
    const std::optional<std::string> path = Internal::PlayerBlobPath(Core(), blob.Name);
    if (!path) co_return;
    ++uploadsCount;
    lastBlobUploaded = blob.Name;
    co_await Internal::UploadBlob(MakeGameApiUrl(serviceName, *path), std::move(blob), result);
}

Engine::Routine VolatileStorage::PutApplicationBlob(Blob, OperationResult<Blob>*) { co_return; }

}  // namespace Framework::Online
