#include "core/SystemCoreBase.h"

#include "platform/engine/Application.h"

namespace Framework {

SystemCoreBase::SystemCoreBase() {
    if (!Engine::Application::isEditor() && Engine::Application::platform() == Engine::RuntimePlatform::WebPlayer) {
        _allowThreading = false;
        _useCompressedAssets = true;
        _allowThreadBlock = false;
    }
}

}  // namespace Framework
