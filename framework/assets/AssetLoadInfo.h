#pragma once
// One load entry of a batch: the path entry to load, the members of a bundle requested in
// the same batch (for a bundle entry), whether to process the raw source, and the result.

#include <memory>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "framework/assets/AssetPath.h"

namespace Framework::AssetManagement {

class AssetLoadInfo {
public:
    static constexpr std::string_view BundleExtension = ".bdlpack";

    AssetLoadInfo() { children.reserve(4); }

    std::shared_ptr<AssetPath> mainAsset;
    std::vector<std::shared_ptr<AssetLoadInfo>> children;
    bool processData = true;

    // Sets the path entry; a bundle entry when its extension is exactly ".bdlpack".
    void PrepareLoad(std::shared_ptr<AssetPath> path);
    void AddChild(std::shared_ptr<AssetLoadInfo> child) { children.push_back(std::move(child)); }
    const std::string& Id() const { return mainAsset->Id(); }

    const Any& Data() const { return _data; }
    // Also marks the entry loaded.
    void SetData(Any data) {
        _data = std::move(data);
        _isLoaded = true;
    }
    bool IsBundled() const { return _isBundled; }
    // Loaded itself, or a bundle entry whose children (at least one) are all loaded.
    bool IsLoaded() const;
    void SetIsLoaded(bool value) { _isLoaded = value; }
    // No children: a plain entry, or a bundle asked for as itself.
    bool LoadBundleOnly() const { return children.empty(); }
    // Back to the state of a new entry (the children list keeps its storage).
    void Reset();

private:
    bool _isBundled = false;
    bool _isLoaded = false;
    Any _data;
};

}  // namespace Framework::AssetManagement
