#pragma once
// The class of a loading scene.

#include "core/util/Registration.h"

namespace Framework::SceneManagement {

struct LoadingSceneInfo {
    const TypeInfo* Type = nullptr;

    static void Reflect(TypeBuilder<LoadingSceneInfo>& t);
};

}  // namespace Framework::SceneManagement
