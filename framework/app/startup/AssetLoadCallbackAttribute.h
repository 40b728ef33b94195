#pragma once
// Marks a method of a level scene that takes one LoadAssetResult as the callback of the
// scene's asset batch of that priority.

#include <memory>

#include "core/util/Any.h"
#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/assets/LoadPriority.h"

namespace Framework::SceneManagement {

class AssetLoadCallbackAttribute final : public Attribute {
public:
    explicit AssetLoadCallbackAttribute(AssetManagement::LoadPriority priority) : Priority(priority) {}
    AssetManagement::LoadPriority Priority;

    static Any Make(AssetManagement::LoadPriority priority) {
        return Any(std::make_shared<AssetLoadCallbackAttribute>(priority));
    }
    static void Reflect(TypeBuilder<AssetLoadCallbackAttribute>& t);
};

}  // namespace Framework::SceneManagement
