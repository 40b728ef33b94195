#pragma once
// The single-blob requests both blob storages make.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/online/Blob.h"
#include "framework/online/OperationResult.h"
#include "framework/online/RequestParams.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {
class OnlineCore;
}

namespace Framework::Online::Internal {

// The request (a GET of the address unless given); on success Data is a Blob of the name with the answer's bytes (no
// content type, CacheTtl 0), otherwise no data. Finishes the result.
Engine::Routine DownloadBlob(std::string url, std::string name, OperationResult<Blob>* result);
Engine::Routine DownloadBlob(RequestParams request, std::string name, OperationResult<Blob>* result);
// PUT of the blob's content, labelled with its content type, to the address; the answer is
// not read. Finishes the result.
Engine::Routine UploadBlob(std::string url, Blob blob, OperationResult<Blob>* result);

// The batch's data from a decoded pack: none without a pack, else one downloaded Blob per
// (name, content) entry of its files, in their order (none for no files); the number of
// blobs.
template <class Pack>
std::int64_t TakeBlobs(std::optional<Pack>& pack, std::optional<std::vector<Blob>>& data) {
    if (!pack) return 0;
    auto& blobs = data.emplace();
    if (!pack->Files) return 0;
    for (auto& [name, content] : *pack->Files) {
        Blob blob;
        blob.Name = name;
        blob.Content = std::move(content);
        blob.CacheTtl = 0;
        blobs.push_back(std::move(blob));
    }
    return static_cast<std::int64_t>(blobs.size());
}

// The raw path of a blob the core's player may write (see MayPutPlayerBlob and RawBlobPath);
// none, logged, otherwise.
std::optional<std::string> PlayerBlobPath(const OnlineCore* core, std::string_view name);

}  // namespace Framework::Online::Internal
