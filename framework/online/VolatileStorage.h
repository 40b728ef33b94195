#pragma once
// The backend's short-lived file storage (service "volatile-storage"): the blob storage's
// single-blob calls under its own service, and batches as MessagePack ({"Context": nil,
// "Names": [...]} to "/batch", answered by the MessagePack envelope around {"Context",
// "Files": {name: binary}}). No tracking events. An empty batch is sent as an empty list.
// Names are encoded and refused as by BlobStorage; uploads only below the player's own
// profile id.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/IFileStorage.h"
#include "framework/online/ServiceComponent.h"

namespace Framework::Online {

class VolatileStorage : public ServiceComponent<VolatileStorage>, public IFileStorage {
public:
    static constexpr std::string_view serviceName = "volatile-storage";

    // "/raw/" followed by the encoded name; none for a refused name.
    static std::optional<std::string> MakeBlobPath(std::string_view name);
    static std::optional<std::string> MakeBlobPath(const Blob& blob) { return MakeBlobPath(blob.Name); }

    const MessagePackHelper& MessagePackCodec() const { return MessagePack(); }

    Engine::Routine GetBlob(std::string name, OperationResult<Blob>* result) override;
    // On success Data lists one Blob per file of the answer, by name; an answer that does not
    // decode is logged and gives no data (the result still finishes).
    Engine::Routine GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) override;
    Engine::Routine PutPlayerBlob(Blob blob, OperationResult<Blob>* result) override;
    Engine::Routine PutApplicationBlob(Blob blob, OperationResult<Blob>* result) override;

    // Diagnostics, as BlobStorage's (a batch leaves lastBlobDownloaded as it was).
    std::int64_t uploadsCount = 0;
    std::int64_t downloadsCount = 0;
    std::string lastBlobUploaded;
    std::string lastBlobDownloaded;
};

}  // namespace Framework::Online
