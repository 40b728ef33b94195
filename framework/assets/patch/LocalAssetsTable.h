#pragma once
// The table of the bundles packed with the application: the packed bundles of the bundle
// configuration and the asset ids of "AssetBundles/<platform>/index.assets.json" are mapped
// into the asset manager under the streaming-assets folder. Start-up reloads it after the
// path map was cleared and before the downloaded assets are mapped, so a downloaded copy of
// an id replaces the packed one.

#include <string>

namespace Framework::Patch {

class LocalAssetsTable {
public:
    // "AssetBundles/" + platform.
    static std::string GetLookupPathForPlatform(const std::string& platform);
    // That + "/index.assets.json".
    static std::string GetTableFilePathForPlatform(const std::string& platform);
    // Failures are logged ("Error loading AssetsIndexTable") and keep what was mapped before.
    static void LoadAssetIndexTables();
};

}  // namespace Framework::Patch
