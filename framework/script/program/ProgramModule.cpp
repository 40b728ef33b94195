/*
 * Registers the script program types with the type registry, once per process. The Reflect
 * functions supply the names and base links, and RegisterProgramModule adds the types to one
 * module after the run-time types. Its last step connects the compiler settings' reload trigger to
 * the script manager.
 */
#include "framework/script/program/ProgramModule.h"

#include <mutex>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/script/ScriptCompilerSettings.h"
#include "framework/script/program/BoolExpression.h"
#include "framework/script/program/FloatExpression.h"
#include "framework/script/program/IntExpression.h"
#include "framework/script/program/QuorScriptManager.h"
#include "framework/script/program/QuorScriptNativeProgram.h"
#include "framework/script/program/QuorScriptProgram.h"
#include "framework/script/program/ScriptProcessor.h"
#include "framework/script/program/StringExpression.h"
#include "framework/script/runtime/RuntimeTypes.h"

namespace QuorScript {

// Marked abstract to match the class, whose Compile and ToString are pure virtual.
void QuorScriptBaseProgram::Reflect(Framework::TypeBuilder<QuorScriptBaseProgram>& t) {
    t.Name("QuorScript", "QuorScriptBaseProgram").Abstract();
}

void QuorScriptProgram::Reflect(Framework::TypeBuilder<QuorScriptProgram>& t) {
    t.Name("QuorScript", "QuorScriptProgram").Base<QuorScriptBaseProgram>();
}

void QuorScriptNativeProgram::Reflect(Framework::TypeBuilder<QuorScriptNativeProgram>& t) {
    t.Name("QuorScript", "QuorScriptNativeProgram").Base<QuorScriptBaseProgram>();
}

void RegisterProgramModule() {
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished. If the registration throws, the
    // flag stays unset and the next call runs the whole lambda again.
    std::call_once(once, [] {
        RegisterRuntimeTypes();
        Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("QuorScript");
        // The base program is added before the two types that name it as their base.
        Framework::AddType<QuorScriptBaseProgram>(m);
        Framework::AddType<QuorScriptProgram>(m);
        Framework::AddType<QuorScriptNativeProgram>(m);
        Framework::AddType<ScriptProcessor>(m);
        Framework::AddType<BoolExpression>(m);
        Framework::AddType<FloatExpression>(m);
        Framework::AddType<IntExpression>(m);
        Framework::AddType<StringExpression>(m);
        Framework::AddType<QuorScriptManager>(m);
        // A module that replaces an earlier override reaches the manager's event.
        ScriptCompilerSettings::SetAssemblyReloadTrigger(
            [](const Framework::Module*) { QuorScriptManager::TriggerAssemblyReload(); });
    });
}

}  // namespace QuorScript
