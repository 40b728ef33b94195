#include "framework/assets/LoadAssetResult.h"

#include "framework/assets/AssetManager.h"

namespace Framework::AssetManagement {

Any LoadAssetResult::Get(std::string_view id) const {
    const AssetManager* manager = AssetManager::Instance();
    const AssetInfo* info = manager != nullptr ? manager->GetAssetInfo(id) : nullptr;
    return info != nullptr ? info->Data : Any();
}

}  // namespace Framework::AssetManagement
