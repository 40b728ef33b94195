#include "framework/online/StorageMapper.h"

#include <array>

#include "core/Log.h"
#include "framework/online/BlobStorage.h"

namespace Framework::Online {

StorageMapper::StorageMapper(StorageDurability durability)
    : _durability(durability), _storage(Engine::Handle<BlobStorage>(GetBackend())) {}

StorageMapper& StorageMapper::Mapper(StorageDurability durability) {
    // One mapper per value, made in the order Best, Medium, Volatile.
    static std::array<StorageMapper, 3> mappers{StorageMapper(StorageDurability::Best),
                                                StorageMapper(StorageDurability::Medium),
                                                StorageMapper(StorageDurability::Volatile)};
    return mappers.at(static_cast<std::size_t>(durability));
}

IFileStorage* StorageMapper::GetStorage(StorageDurability durability) { return Mapper(durability).BackendStorage(); }

BlobStorage* StorageMapper::GetBackend() { return BlobStorage::Instance(); }

IFileStorage* StorageMapper::BackendStorage() {
    if (!_storage) _storage = Engine::Handle<BlobStorage>(GetBackend());
    return _storage.Get();
}

IFileStorage* StorageMapper::StorageFor(const char* operation) {
    IFileStorage* storage = BackendStorage();
    if (storage == nullptr) Log::Error("[Online] No file storage for {0}", operation);
    return storage;
}

Engine::Routine StorageMapper::GetBlob(std::string name, OperationResult<Blob>* result) {
    IFileStorage* storage = StorageFor("GetBlob");
    return storage != nullptr ? storage->GetBlob(std::move(name), result) : Engine::Routine();
}

Engine::Routine StorageMapper::GetBatch(std::vector<std::string> names, BatchOperationResult<Blob>* result) {
    IFileStorage* storage = StorageFor("GetBatch");
    return storage != nullptr ? storage->GetBatch(std::move(names), result) : Engine::Routine();
}

Engine::Routine StorageMapper::PutPlayerBlob(Blob blob, OperationResult<Blob>* result) {
    IFileStorage* storage = StorageFor("PutPlayerBlob");
    return storage != nullptr ? storage->PutPlayerBlob(std::move(blob), result) : Engine::Routine();
}

Engine::Routine StorageMapper::PutApplicationBlob(Blob, OperationResult<Blob>*) { return {}; }

}  // namespace Framework::Online
