#pragma once
// The one way to the backend's file storage: the storage for a wanted durability. Every
// durability leads to the registered blob storage.

#include "framework/online/IFileStorage.h"
#include "framework/online/StorageDurability.h"

namespace Framework::Online {

class StorageMapper {
public:
    // The blob storage registered now; nullptr while none is.
    static IFileStorage* GetStorage(StorageDurability durability);
};

}  // namespace Framework::Online
