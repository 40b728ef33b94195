/*
 * Adds the script manager and the support-snippet check to the shared type registry behind a once
 * flag, after the data and program modules they are registered with.
 */
#include "framework/script/host/ScriptManagerModule.h"

#include <mutex>

#include "core/util/Registration.h"
#include "core/util/TypeRegistry.h"
#include "framework/data/DataModule.h"
#include "framework/script/host/CustomerSupportScriptChecker.h"
#include "framework/script/host/ScriptManager.h"
#include "framework/script/program/ProgramModule.h"

namespace QuorScript::Host {

void RegisterScriptManagerModule() {
    static std::once_flag once;
    // Concurrent callers wait here until the first finishes; if the body throws, the flag stays
    // unset and the next call runs it again.
    std::call_once(once, [] {
        Framework::Data::RegisterDataModule();
        RegisterProgramModule();
        Framework::Module& m = Framework::TypeRegistry::Instance().AddModule("QuorScript");
        Framework::AddType<ScriptManager>(m);
        Framework::AddType<CustomerSupportScriptChecker>(m);
    });
}

}  // namespace QuorScript::Host
