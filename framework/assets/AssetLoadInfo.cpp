/*
 * Sets up and clears reusable load entries and works out when a bundle entry counts as loaded.
 */
#include "framework/assets/AssetLoadInfo.h"

#include <algorithm>

namespace Framework::AssetManagement {

void AssetLoadInfo::PrepareLoad(std::shared_ptr<AssetPath> path) {
    mainAsset = std::move(path);
    _isBundled = mainAsset && mainAsset->Extension() == BundleExtension;
}

bool AssetLoadInfo::IsLoaded() const {
    if (_isLoaded) return true;
    // all_of is true for an empty list, so without the emptiness check a bundle with no children
    // would count as loaded at once.
    return _isBundled && !children.empty() &&
           std::all_of(children.begin(), children.end(), [](const auto& c) { return c->_isLoaded; });
}

void AssetLoadInfo::Reset() {
    mainAsset.reset();
    _data = Any();
    _isBundled = false;
    _isLoaded = false;
    processData = true;
    children.clear();
}

}  // namespace Framework::AssetManagement
