/*
 * Connects a scene's marked methods to its asset storage, then drives the load. Awake fills the
 * batches' callbacks through reflection, Initialize starts the loading, and the storage's
 * AssetLoaded event leads to AssetsLoadingFinished, which passes control to the base scene.
 */
#include "framework/app/startup/LevelScene.h"

#include <utility>

#include "framework/app/startup/AssetLoadCallbackAttribute.h"
#include "platform/base/Exception.h"

namespace Framework::SceneManagement {

using AssetManagement::LoadAssetResult;

void LevelScene::Awake() {
    const TypeInfo* type = Any::Ref(this).Type();
    if (type == nullptr) return;
    const TypeInfo* attributeType = TypeOf<AssetLoadCallbackAttribute>();
    for (const MethodInfo* method : type->GetMethods(BindingFlags::Instance | BindingFlags::Public)) {
        const std::vector<Any> marks = method->GetCustomAttributes(attributeType, true);
        if (marks.empty()) continue;
        const auto parameters = method->GetParameters();
        // Checking the signature here makes a wrongly declared method fail at creation, not when
        // its batch finishes loading.
        if (method->IsStatic() || parameters.size() != 1 || parameters[0].ParameterType() != TypeOf<LoadAssetResult>())
            throw Base::InvalidCastException("Failed to cast " + method->Name() + " to Action<LoadAssetResult>");
        const auto priority = marks.front().AsShared<AssetLoadCallbackAttribute>()->Priority;
        _storage.Batch(priority).Callback = [this, method](const LoadAssetResult& result) {
            // The const is cast away only to wrap the result by reference; callbacks should treat
            // it as read-only.
            method->Invoke(Any::Ref(this), {Any::Ref(const_cast<LoadAssetResult*>(&result))});
        };
    }
}

void LevelScene::Initialize(Any data, Action onSceneReady) {
    BaseScene::Initialize(std::move(data), std::move(onSceneReady));
    // Subscribed before Load, so that a load that ends immediately is not missed.
    _loadedHandler = _storage.AssetLoaded.Add([this] { AssetsLoadingFinished(); });
    _storage.Load();
}

void LevelScene::AssetsLoadingFinished() {
    _storage.AssetLoaded.Remove(_loadedHandler);
    _loadedHandler = nullptr;
    BaseScene::AssetsLoadingFinished();
}

void LevelScene::Reflect(TypeBuilder<LevelScene>& t) {
    t.Name("Framework.SceneManagement", "LevelScene").Base<BaseScene>();
}

}  // namespace Framework::SceneManagement
