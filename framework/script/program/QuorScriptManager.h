#pragma once
// The language's process-wide object: the compiler's table of resolved type names, the event
// that a replaced host module has been loaded, and a master program run at most once.
//
// - ResolvedTypes is the compiler's cache itself (QuorScriptCompiler::ResolvedTypes), not a
//   copy.
// - AssemblyReloaded is raised by TriggerAssemblyReload when a module registered as an
//   override replaces an earlier one (ScriptCompilerSettings::OverrideAssembly reaches it
//   through the trigger RegisterProgramModule installs). Its handlers may be added and
//   removed from any thread (HandlerList replaces its list on every change).
// - OnDataUpdated is an ordinary event; nothing in the framework raises it.
// - RunMasterScript runs the master program, when one is set, and drops it. Nothing in the
//   framework sets one.
//
// Main thread only, but for AssemblyReloaded's subscriptions.

#include <memory>

#include "core/HandlerList.h"
#include "core/LazySingleton.h"
#include "framework/script/compiler/QuorScriptCompiler.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace QuorScript {

class QuorScriptProgram;

class QuorScriptManager : public Framework::LazySingleton<QuorScriptManager> {
public:
    using QRSUpdatedCallback = Framework::Handler<>;

    QuorScriptManager();

    void RunMasterScript();
    void SetMasterScript(std::shared_ptr<QuorScriptProgram> program) { _masterScript = std::move(program); }

    Framework::EventAccess<> OnDataUpdated() {
        return {_onDataUpdated, Framework::EventAccess<>::Adding::Combine};
    }
    static Framework::EventAccess<> AssemblyReloaded() {
        return {AssemblyReloadedList(), Framework::EventAccess<>::Adding::Combine};
    }
    // Raises AssemblyReloaded when it has handlers.
    static void TriggerAssemblyReload();
    static QuorScriptCompiler::TypeCache& ResolvedTypes() { return QuorScriptCompiler::ResolvedTypes(); }

    static void Reflect(Framework::TypeBuilder<QuorScriptManager>& t);

private:
    static Framework::HandlerList<>& AssemblyReloadedList();

    std::shared_ptr<QuorScriptProgram> _masterScript;
    Framework::HandlerList<> _onDataUpdated;
};

}  // namespace QuorScript
