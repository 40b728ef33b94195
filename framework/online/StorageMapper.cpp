#include "framework/online/StorageMapper.h"

#include "framework/online/BlobStorage.h"

namespace Framework::Online {

IFileStorage* StorageMapper::GetStorage(StorageDurability) { return BlobStorage::Instance(); }

}  // namespace Framework::Online
