/*
 * Adds the diagnostics types to the shared type registry in one guarded pass. The UI layer
 * registers first, then the module is made and filled by AddType and by the window script helpers,
 * and the framework annotations come last.
 */
#include "framework/diagnostics/debug/DiagnosticsModule.h"

#include <mutex>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/diagnostics/debug/CloudDebugFunctionGUI.h"
#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"
#include "framework/diagnostics/debug/DebugWindowScripts.h"
#include "framework/diagnostics/debug/DeprecatedVersionsDebugScripts.h"
#include "framework/diagnostics/debug/PackageDebugScripts.h"
#include "framework/diagnostics/debug/ScriptExecGUI.h"
#include "framework/diagnostics/debug/attributes/FrameworkAnnotations.h"
#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "framework/ui/UIModule.h"

namespace Framework::Diagnostics {

void RegisterDiagnosticsModule() {
    static std::once_flag once;
    // A second caller on another thread waits here until the first pass has ended, so no caller
    // returns to a half-filled module. Should the pass throw, the flag stays unset and the next
    // call runs it again from the start.
    std::call_once(once, [] {
        UI::RegisterUIModule();
        Module& m = TypeRegistry::Instance().AddModule("Calder-Framework");
        AddType<CloudDebugFunction>(m);
        AddType<CloudDebugFunctionManager>(m);
        AddType<CloudDebugFunctionGUI>(m);
        AddType<ScriptExecGUI>(m);
        AddType<QualitySettingsManager>(m);
        AddDebugWindowScripts(m);
        AddPackageDebugScripts(m);
        AddDeprecatedVersionsDebugScripts(m);
        AnnotateFrameworkTypes();
    });
}

}  // namespace Framework::Diagnostics
