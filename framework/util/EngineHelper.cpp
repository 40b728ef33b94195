#include "framework/util/EngineHelper.h"

#include "platform/engine/Application.h"

namespace Framework {

bool EngineHelper::IsPlayingInEditorOrInBuild() { return !Engine::Application::isEditor() || Engine::Application::isPlaying(); }

}  // namespace Framework
