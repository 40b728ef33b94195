#pragma once
// The backend's durable file storage (service "file-storage"): single blobs by name
// (GET "/raw/{name}", the name inserted as it is, slashes included) and several blobs in one
// request (POST of {"names":[...]} to "/batch", answered by a JSON file pack with Base64
// contents). When it wakes it registers itself as the storage instance and becomes the
// source of the asset manager's storage images.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/online/IFileStorage.h"
#include "framework/online/ServiceComponent.h"

namespace Framework::Online {

class BlobStorage : public ServiceComponent<BlobStorage>, public IFileStorage {
public:
    static constexpr std::string_view serviceName = "file-storage";

    // "/raw/" followed by the name.
    static std::string MakeBlobPath(std::string_view name);

    // Finishes the result with the answer's status; on success Data is a Blob with the name
    // and the answer's bytes (no content type, CacheTtl 0).
    Engine::Routine GetBlob(std::string name, OperationResult<Blob>* result) override;
    // An empty list sends nothing and leaves the result unfinished (code 0, no callback). On
    // success Data lists one Blob per file of the answer, in the answer's order; an answer
    // that is no readable file pack is logged and gives no data (the result still finishes).
    Engine::Routine GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) override;

    // Diagnostics: blob fetches started plus the files each successful batch returned, and
    // the last name asked for.
    std::int64_t downloadsCount = 0;
    std::string lastBlobDownloaded;

protected:
    void InitComponent(BlobStorage* instance) override;
};

}  // namespace Framework::Online
