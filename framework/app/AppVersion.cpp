#include "framework/app/AppVersion.h"

#include "platform/engine/Application.h"

namespace Framework {

bool AppVersion::IsPlaying() { return !Engine::Application::isEditor() || Engine::Application::isPlaying(); }

}  // namespace Framework
