#pragma once
// What a finished batch hands its handler: the batch's ids (distinct, non-empty, in request
// order), valid until the handler returns, and the cached objects by id.

#include <span>
#include <string>
#include <string_view>

#include "core/util/Any.h"
#include "framework/assets/AssetData.h"
#include "platform/base/Demangle.h"
#include "platform/base/Exception.h"

namespace Framework::AssetManagement {

class LoadAssetResult {
public:
    explicit LoadAssetResult(std::span<const std::string> assets) : _assets(assets) {}
    std::span<const std::string> AssetsId() const { return _assets; }

    // The object the asset manager's cache holds for the id; none when not cached.
    Any Get(std::string_view id) const;
    // As a T; nullptr when not cached; another type is an invalid cast.
    template <class T>
    T* Get(std::string_view id) const {
        const Any data = Get(id);
        if (!AssetData::IsAlive(data)) return nullptr;
        T* value = AssetData::As<T>(data);
        if (value == nullptr) throw Base::InvalidCastException("Specified cast is not valid.");
        return value;
    }

private:
    std::span<const std::string> _assets;
};

}  // namespace Framework::AssetManagement
