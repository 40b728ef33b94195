#pragma once
// ScreenShaker: the scene's shaker of the screen, a scene singleton without settings. It
// does nothing yet: its start and its frames are empty, and nothing calls it.

#include "core/MonoSingleton.h"

namespace Game {

class ScreenShaker final : public Framework::MonoSingleton<ScreenShaker> {};

}  // namespace Game
