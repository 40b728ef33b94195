#pragma once
// The one way to the backend's file storage: a storage for a wanted durability. There is one
// mapper per durability, made when the class is first used; each holds the blob storage that
// was registered when it looked, and every durability leads to that same durable storage
// (the short-lived one is not reached through here).
//
// A mapper that holds no live storage (none had woken yet, or the one it held was destroyed)
// looks for the registered one again on each use, so an early first use does not leave it
// without storage for the rest of the run.
//
//   if (IFileStorage* storage = StorageMapper::GetStorage(StorageDurability::Medium))
//       co_await storage->GetBlob(name, &result);

#include <string>
#include <vector>

#include "framework/online/BlobStorage.h"
#include "framework/online/IFileStorage.h"
#include "framework/online/StorageDurability.h"
#include "platform/engine/Handle.h"

namespace Framework::Online {

class StorageMapper : public IFileStorage {
public:
    // The storage of the mapper for that durability; nullptr while no blob storage is
    // registered.
    static IFileStorage* GetStorage(StorageDurability durability);
    // The mapper made for that durability.
    static StorageMapper& Mapper(StorageDurability durability);
    // The blob storage registered now; nullptr while none is.
    static BlobStorage* GetBackend();

    StorageDurability Durability() const { return _durability; }
    // The storage this mapper holds (looked for again while it holds none).
    IFileStorage* BackendStorage();

    // Handed to the held storage, whose routine is returned. Without one: logged, and a
    // routine that ends at once with the result untouched.
    Engine::Routine GetBlob(std::string name, OperationResult<Blob>* result) override;
    Engine::Routine GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) override;
    Engine::Routine PutPlayerBlob(Blob blob, OperationResult<Blob>* result) override;
    // Ends at once; the result is never finished.
    Engine::Routine PutApplicationBlob(Blob blob, OperationResult<Blob>* result) override;

private:
    explicit StorageMapper(StorageDurability durability);
    // BackendStorage, logged when there is none.
    IFileStorage* StorageFor(const char* operation);

    StorageDurability _durability;
    Engine::Handle<BlobStorage> _storage;
};

}  // namespace Framework::Online
