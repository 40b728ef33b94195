#pragma once
// The four places an asset can come from.

#include <cstdint>
#include <string_view>

namespace Framework::AssetManagement {

enum class AssetOrigin : std::int32_t {
    Resources = 0,           // the engine's resource folder: read by id without extension and by object kind
    AssetBundle = 1,         // inside an asset bundle, by the inner name
    StreamingAssets = 2,     // the read-only streaming folder packed with the application
    PersistentDataPath = 3,  // the writable persistent folder, where patch files are installed
};

// "Resources", "AssetBundle", "StreamingAssets", "PersistentDataPath".
std::string_view ToString(AssetOrigin origin);

}  // namespace Framework::AssetManagement
