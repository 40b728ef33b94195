/*
 * Derives the three switches from one platform test; the editor never counts as the web player,
 * even when its platform value is WebPlayer.
 */
#include "core/SystemCoreBase.h"

#include "platform/engine/Application.h"

namespace Framework {

SystemCoreBase::SystemCoreBase() { ReadPlatform(); }

void SystemCoreBase::ReadPlatform() {
    const bool webPlayer =
        !Engine::Application::isEditor() && Engine::Application::platform() == Engine::RuntimePlatform::WebPlayer;
    _allowThreading = !webPlayer;
    _useCompressedAssets = webPlayer;
    _allowThreadBlock = !webPlayer;
}

}  // namespace Framework
