/*
 * Describes the scene attributes and the loading-scene record to the reflection layer, under the
 * names by which a type lookup finds them. LoadingSceneAttribute gives SceneAttribute as its base,
 * so Name is listed there and only AssetsFile is added.
 */
#include "framework/app/startup/SceneAttribute.h"

#include "framework/app/startup/AssetLoadCallbackAttribute.h"
#include "framework/app/startup/LoadingSceneAttribute.h"
#include "framework/app/startup/LoadingSceneInfo.h"

namespace Framework::SceneManagement {

void SceneAttribute::Reflect(TypeBuilder<SceneAttribute>& t) {
    t.Name("Framework.SceneManagement", "SceneAttribute").Base<Attribute>().Field("Name", &SceneAttribute::Name);
}

void LoadingSceneAttribute::Reflect(TypeBuilder<LoadingSceneAttribute>& t) {
    t.Name("Framework.SceneManagement", "LoadingSceneAttribute")
        .Base<SceneAttribute>()
        .Field("AssetsFile", &LoadingSceneAttribute::AssetsFile);
}

void AssetLoadCallbackAttribute::Reflect(TypeBuilder<AssetLoadCallbackAttribute>& t) {
    t.Name("Framework.SceneManagement", "AssetLoadCallbackAttribute").Base<Attribute>().Sealed();
}

// The registered default constructor lets reflection create the record without arguments.
void LoadingSceneInfo::Reflect(TypeBuilder<LoadingSceneInfo>& t) {
    t.Name("Framework.SceneManagement", "LoadingSceneInfo").Constructor<>();
}

}  // namespace Framework::SceneManagement
