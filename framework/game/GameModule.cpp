/*
 * Registers the timer type for loading, with a once-flag guarding both steps, so repeated calls
 * add neither the save types nor GameTimer twice.
 */
#include "framework/game/GameModule.h"

#include <mutex>

#include "framework/game/GameTimer.h"
#include "framework/save/SaveModule.h"

namespace Framework::Game {

void RegisterGameModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        Save::RegisterSaveModule();
        AddType<GameTimer>(TypeRegistry::Instance().AddModule("Calder-Framework"));
    });
}

}  // namespace Framework::Game
