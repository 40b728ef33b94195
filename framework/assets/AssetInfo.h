#pragma once
// One entry of the asset cache: the path entry, the cached object and its reference count
// (the counting rules are the asset manager's).

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/Any.h"
#include "framework/assets/AssetPath.h"

namespace Framework::AssetManagement {

struct AssetInfo {
    std::shared_ptr<AssetPath> Path;
    Any Data;
    std::int32_t RefCount = 0;

    const std::string& Id() const { return Path->Id(); }
};

}  // namespace Framework::AssetManagement
