#pragma once
// The backend's durable file storage (service "file-storage"): single blobs by name
// (GET and PUT of "/raw/{name}", each "/"-separated segment of the name percent-encoded),
// several blobs in one request (POST of {"names":[...]} to "/batch", answered by a JSON
// file pack with Base64 contents) and the files of the static-file host. Every operation
// is reported as a tracking event ("BlobGet", "BlobBatch", "BlobPut", "StaticDownload").
// When it wakes it registers itself as the storage instance and becomes the source of the
// asset manager's storage images.
//
// A name with an empty, "." or ".." segment is refused by every single-blob operation: the
// error is logged, nothing is sent and the result is left unfinished (code 0, no callback).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/IFileStorage.h"
#include "framework/online/TrackedService.h"

namespace Framework::Online {

class BlobStorage : public TrackedService<BlobStorage>, public IFileStorage {
public:
    static constexpr std::string_view serviceName = "file-storage";

    // "/raw/" followed by the encoded name; none for a refused name.
    static std::optional<std::string> MakeBlobPath(std::string_view name);
    static std::optional<std::string> MakeBlobPath(const Blob& blob) { return MakeBlobPath(blob.Name); }
    // "https://" + the static-file host + "/" + the encoded name; none for a refused name.
    static std::optional<std::string> MakeStaticFileUrl(std::string_view name);

    // Finishes the result with the answer's status; on success Data is a Blob with the name
    // and the answer's bytes (no content type, CacheTtl 0).
    Engine::Routine GetBlob(std::string name, OperationResult<Blob>* result) override;
    // An empty list sends nothing and leaves the result unfinished (code 0, no callback). On
    // success Data lists one Blob per file of the answer, in the answer's order; an answer
    // that is no readable file pack is logged and gives no data (the result still finishes).
    // The event counts the names asked for.
    Engine::Routine GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) override;
    // The blob's content labelled with its content type (none: "application/x-msgpack").
    Engine::Routine PutPlayerBlob(Blob blob, OperationResult<Blob>* result) override;
    Engine::Routine PutApplicationBlob(Blob blob, OperationResult<Blob>* result) override;
    // As GetBlob, from the static-file host; the counters stay. Without a result nothing is
    // sent.
    Engine::Routine GetStaticFile(std::string name, OperationResult<Blob>* result);

    // Diagnostics: uploads started and the last name uploaded; blob fetches started plus the
    // files each successful batch returned, and the last name asked for.
    std::int64_t uploadsCount = 0;
    std::int64_t downloadsCount = 0;
    std::string lastBlobUploaded;
    std::string lastBlobDownloaded;

protected:
    void InitComponent(BlobStorage* instance) override;

private:
    // GET of the address into the result: a Blob of the name on success; then the event.
    Engine::Routine Download(std::string url, std::string name, std::string eventKind, OperationResult<Blob>* result);
};

}  // namespace Framework::Online
