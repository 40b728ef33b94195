/*
 * Builds the object paths that reads, writes and batches share, and looks up the blob storage once
 * during initialization.
 */
#include "framework/online/ObjectStorage.h"

namespace Framework::Online {

std::string ObjectStorage::MakePath(std::string_view profileId, std::string_view name) {
    return Internal::BlobPath(profileId, "/obj/", name);
}

void ObjectStorage::InitComponent(ObjectStorage* instance) {
    ServiceComponent::InitComponent(instance);
    Blobs();
}

}  // namespace Framework::Online
