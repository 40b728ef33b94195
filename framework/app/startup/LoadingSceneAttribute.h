/*
 * Adds an asset file name to the scene name held by SceneAttribute.
 */
#pragma once
// Names a loading-scene class and the asset file it shows.

#include <memory>
#include <string>

#include "framework/app/startup/SceneAttribute.h"

namespace Framework::SceneManagement {

class LoadingSceneAttribute : public SceneAttribute {
public:
    LoadingSceneAttribute(std::string name, std::string assetsFile)
        : SceneAttribute(std::move(name)), AssetsFile(std::move(assetsFile)) {}
    std::string AssetsFile;

    // Wraps the attribute in a shared pointer inside Any, the form from which attribute readers
    // can take it back with AsShared.
    static Any Make(std::string name, std::string assetsFile) {
        return Any(std::make_shared<LoadingSceneAttribute>(std::move(name), std::move(assetsFile)));
    }
    static void Reflect(TypeBuilder<LoadingSceneAttribute>& t);
};

}  // namespace Framework::SceneManagement
