#pragma once
// Records kept per player as MessagePack blobs of the durable storage, under the object path
// "<profile id>/obj/<name>". A service on the online object; the blob storage it uses is the
// one on the same object.
//
// Every operation is a routine that makes an inner blob result of its own (no retries), runs
// the blob operation and waits for it, copies the inner code into the caller's result
// (0 when the blob operation sent nothing, or when the object has no blob storage), decodes
// on success and finishes the result. A record that does not decode is logged and leaves
// the result unfinished.
//
//   OperationResult<Profile> result([](OperationResult<Profile>& r) { ... });
//   StartCoroutine(objects->GetPlayerObject("p1", "player", &result));

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Log.h"
#include "framework/online/BatchOperationResult.h"
#include "framework/online/BlobStorage.h"
#include "framework/online/OperationResult.h"
#include "framework/online/PlayerObjectKey.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/internal/BlobRecords.h"
#include "framework/online/internal/Companions.h"
#include "platform/engine/Handle.h"

namespace Framework::Online {

class ObjectStorage : public ServiceComponent<ObjectStorage> {
public:
    // "<profile id>/obj/<name>".
    static std::string MakePath(std::string_view profileId, std::string_view name);

    // Writes the record under the logged-in player's object path. No record: logged
    // "[Online] Can't save null object", nothing sent, the result left unfinished. Without a
    // result, one of the routine's own.
    template <class T>
    Engine::Routine PutPlayerObject(std::string name, std::type_identity_t<std::optional<T>> obj,
                                    OperationResult<T>* result) {
        OperationResult<T> own;
        if (result == nullptr) result = &own;
        if (!obj) {
            Log::Error("[Online] Can't save null object");
            co_return;
        }
        Blob blob;
        blob.Content = MessagePack().Serialize<T>(*obj);
        blob.ContentType = MessagePack().ContentType;
        blob.Name = MakePath(Internal::ProfileIdOf(Core()), name);
        OperationResult<Blob> inner;
        if (BlobStorage* blobs = Blobs()) co_await blobs->PutPlayerBlob(std::move(blob), &inner);
        result->Code = inner.Code;
        result->Finish();
    }

    // The record at the player's object path into Data on success. Without a result nothing
    // is sent.
    template <class T>
    Engine::Routine GetPlayerObject(std::string profileId, std::string name, OperationResult<T>* result) {
        if (result == nullptr) co_return;
        std::string path = MakePath(profileId, name);
        OperationResult<Blob> inner;
        if (BlobStorage* blobs = Blobs()) co_await blobs->GetBlob(std::move(path), &inner);
        result->Code = inner.Code;
        if (inner.Successful()) {
            const Blob blob = inner.Data.value_or(Blob{});
            std::optional<T> record =
                Internal::DecodeRecord<T>([&] { return MessagePack().Deserialize<T>(Internal::ContentOf(blob)); });
            if (!record) co_return;
            result->Data = std::move(record);
        }
        result->Finish();
    }

    // The records of the keys in one request; on success Data lists one record per object
    // the storage returned, in the answer's order (missing objects are left out).
    template <class T>
    Engine::Routine GetBatch(std::vector<PlayerObjectKey> keys, BatchOperationResult<T>* result) {
        BatchOperationResult<T> own;
        if (result == nullptr) result = &own;
        std::vector<std::string> names;
        names.reserve(keys.size());
        for (const PlayerObjectKey& key : keys) names.push_back(MakePath(key.ProfileId, key.Name));
        BatchOperationResult<Blob> inner;
        if (BlobStorage* blobs = Blobs()) co_await blobs->GetBatch(std::move(names), &inner);
        result->Code = inner.Code;
        if (inner.Successful()) {
            const std::vector<Blob> found = inner.Data.value_or(std::vector<Blob>{});
            std::optional<std::vector<T>> records = Internal::DecodeBlobs<T>(MessagePack(), found, *result, false);
            if (!records) co_return;
            result->Data = std::move(records);
        }
        result->Finish();
    }

protected:
    void InitComponent(ObjectStorage* instance) override;

private:
    BlobStorage* Blobs() { return Internal::FindSibling(*this, _blobStorage); }

    Engine::Handle<BlobStorage> _blobStorage;
};

}  // namespace Framework::Online
