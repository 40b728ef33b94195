/*
 * Runs one blob download or upload as a routine: RunRequest fills the caller's result, and Finish
 * then hands it to the callback. The result is a raw pointer used after the wait, so it must stay
 * alive until then.
 */
#include "framework/online/internal/BlobTransfer.h"

#include <utility>

#include "framework/online/ServiceComponent.h"
#include "framework/online/internal/BlobName.h"

namespace Framework::Online::Internal {

Engine::Routine DownloadBlob(std::string url, std::string name, OperationResult<Blob>* result) {
    RequestParams request;
    request.Url = std::move(url);
    return DownloadBlob(std::move(request), std::move(name), result);
}

Engine::Routine DownloadBlob(RequestParams request, std::string name, OperationResult<Blob>* result) {
    co_await ServiceComponentBase::RunRequest(request, result);
    if (result->Successful()) {
        Blob blob;
        blob.Name = std::move(name);
        // Copied, not moved, so the callback can still read ResponseData.
        blob.Content = result->ResponseData;
        blob.CacheTtl = 0;
        result->Data = std::move(blob);
    } else {
        // Drops data left from an earlier use of the result.
        result->Data.reset();
    }
    result->Finish();
}

Engine::Routine UploadBlob(std::string url, Blob blob, OperationResult<Blob>* result) {
    RequestParams request;
    request.Method = "PUT";
    request.Url = std::move(url);
    request.ContentType = blob.ContentType;
    // A blob without content leaves the request's body unset.
    if (blob.Content) request.Body = std::move(*blob.Content);
    co_await ServiceComponentBase::RunRequest(request, result);
    result->Finish();
}

std::optional<std::string> PlayerBlobPath(const OnlineCore* core, std::string_view name) {
    // A null core is checked as an empty profile id.
    if (!MayPutPlayerBlob(core != nullptr ? std::string_view(core->ProfileId) : std::string_view(), name))
        return std::nullopt;
    return RawBlobPath(name);
}

}  // namespace Framework::Online::Internal
