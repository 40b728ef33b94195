#pragma once
// The cloud save's plug points, filled by the application at start-up: the provider of the
// local save's metadata (how far the save on this device has advanced).
//
//   CloudSaveService::metaDataProvider = [] { return SaveMetadata{progress, level}; };
//   if (CloudSaveService::HasMetadataProvider()) ... CloudSaveService::GetLocalSaveMetadata() ...
//
// Main thread only.

#include <functional>

#include "framework/save/SaveMetadata.h"

namespace Framework::Save {

class CloudSaveService {
public:
    static constexpr const char* LogId = "CloudSaveService";
    using localSaveMetadataProviderDelegate = std::function<SaveMetadata()>;

    static inline localSaveMetadataProviderDelegate metaDataProvider;

    static bool HasMetadataProvider() { return static_cast<bool>(metaDataProvider); }
    // The provider's answer; an empty record (progress 0) without a provider.
    static SaveMetadata GetLocalSaveMetadata() { return metaDataProvider ? metaDataProvider() : SaveMetadata{}; }
};

}  // namespace Framework::Save
