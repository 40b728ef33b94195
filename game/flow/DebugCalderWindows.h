#pragma once
// "UI/DebugCalder": the framework's debug windows. Each scripted element carries "@" and the
// class DebugWindows::ScriptClassName gives for its window and path.

#include <memory>
#include <vector>

#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Game {

std::vector<std::shared_ptr<Framework::QuorWin::QRWContainerModel>> DebugCalderWindows();

}  // namespace Game
