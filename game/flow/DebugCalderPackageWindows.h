#pragma once
// The package and forced-update windows of "UI/DebugCalder" with their row templates:
// "PackageDebug" with "PackageWidget", "DeprecatedVersionsDebug" with
// "DeprecatedVersionsWidget". Each scripted element carries "@" and the class
// DebugWindows::ScriptClassName gives for its window and path.

#include <memory>
#include <vector>

#include "framework/ui/toolkit/model/QRWContainerModel.h"

namespace Game {

std::vector<std::shared_ptr<Framework::QuorWin::QRWContainerModel>> DebugCalderPackageWindows();

}  // namespace Game
