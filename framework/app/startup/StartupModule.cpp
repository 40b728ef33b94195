/*
 * Fills the type registry for the start-up code in one guarded pass: first the registration
 * functions of the other modules, then this module's own types. Each listed type is described by
 * its own Reflect function, so a new type needs both that function and a line here.
 */
#include "framework/app/startup/StartupModule.h"

#include <mutex>

#include "core/util/TypeRegistry.h"
#include "framework/app/startup/AssetsList.h"
#include "framework/app/startup/AssetsListProcessor.h"
#include "framework/app/startup/AssetLoadCallbackAttribute.h"
#include "framework/app/startup/BaseScene.h"
#include "framework/app/startup/LevelScene.h"
#include "framework/app/startup/LoadingScene.h"
#include "framework/app/startup/LoadingSceneAttribute.h"
#include "framework/app/startup/LoadingSceneInfo.h"
#include "framework/app/startup/SetSceneToActive.h"
#include "framework/assets/patch/PatchModule.h"
#include "framework/data/DataModule.h"
#include "framework/diagnostics/debug/DiagnosticsModule.h"
#include "framework/script/host/ScriptManagerModule.h"
#include "framework/script/program/ProgramModule.h"
#include "framework/ui/toolkit/ToolkitModule.h"

namespace Framework {

void RegisterStartupModule() {
    static std::once_flag once;
    // Threads that arrive during the first call wait for it to end. If the registration throws,
    // the flag stays unset and the next call runs the whole list again.
    std::call_once(once, [] {
        Data::RegisterDataModule();
        QuorScript::RegisterProgramModule();
        QuorWin::RegisterToolkitModule();
        QuorScript::Host::RegisterScriptManagerModule();
        Diagnostics::RegisterDiagnosticsModule();
        Patch::RegisterPatchModule();
        Module& module = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<AssetsList>(module);
        AddType<AssetsListProcessor>(module);
        // SceneAttribute goes in ahead of LoadingSceneAttribute, whose description names it as
        // base; keep a base before the types derived from it.
        AddType<SceneManagement::SceneAttribute>(module);
        AddType<SceneManagement::LoadingSceneAttribute>(module);
        AddType<SceneManagement::AssetLoadCallbackAttribute>(module);
        AddType<SceneManagement::LoadingSceneInfo>(module);
        AddType<SceneManagement::BaseScene>(module);
        AddType<SceneManagement::LevelScene>(module);
        AddType<SceneManagement::LoadingScene>(module);
        AddType<SceneManagement::SetSceneToActive>(module);
    });
}

}  // namespace Framework
