/*
 * Runs a pending master program and raises the assembly-reloaded event, and registers both
 * operations for reflection. The master program belongs to the instance, while the event's handler
 * list is shared by the whole process, so triggering a reload needs no instance.
 */
#include "framework/script/program/QuorScriptManager.h"

#include "core/util/Registration.h"
#include "framework/script/program/QuorScriptProgram.h"

namespace QuorScript {

QuorScriptManager::QuorScriptManager() = default;

void QuorScriptManager::RunMasterScript() {
    if (!_masterScript) return;
    // Dropped before it runs: a master program that fails does not run again either.
    std::shared_ptr<QuorScriptProgram> program = std::move(_masterScript);
    _masterScript.reset();
    // The local pointer keeps the program alive for the whole run, although the manager has
    // already let go of it.
    program->Exec();
}

Framework::HandlerList<>& QuorScriptManager::AssemblyReloadedList() {
    // Built on first use, so handlers can subscribe whatever the order of static initialisation.
    static Framework::HandlerList<> list;
    return list;
}

void QuorScriptManager::TriggerAssemblyReload() {
    Framework::HandlerList<>& list = AssemblyReloadedList();
    if (list.HasHandlers()) list.Raise();
}

void QuorScriptManager::Reflect(Framework::TypeBuilder<QuorScriptManager>& t) {
    t.Name("QuorScript", "QuorScriptManager")
        .StaticProperty("Instance", [] { return QuorScriptManager::Instance(); })
        .Method("RunMasterScript", &QuorScriptManager::RunMasterScript)
        .StaticMethod("TriggerAssemblyReload", &QuorScriptManager::TriggerAssemblyReload);
}

}  // namespace QuorScript
