/*
 * Keeps one process-wide start function and runs it on demand, so the start has to be registered
 * before the first InitStatics call that finds the database stopped.
 */
#include "platform/sim_engine/RunnerStatics.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/sim_engine/EngineAssetDatabase.h"

namespace Lockstep {
namespace {

RunnerStatics::DatabaseStart& Start() {
    static RunnerStatics::DatabaseStart start;
    return start;
}

}  // namespace

void RunnerStatics::SetDatabaseStart(DatabaseStart start) { Start() = std::move(start); }

bool RunnerStatics::InitStatics() {
    if (EngineAssetDatabase::IsStarted()) return true;
    if (!Start()) {
        Engine::Debug::LogError("InitStatics: no start of the simulation's asset database is registered");
        return false;
    }
    // The start's own answer is not enough: the database must also report itself started. The
    // function stays registered after a failure, so a later call tries again.
    if (!Start()() || !EngineAssetDatabase::IsStarted()) {
        Engine::Debug::LogError("InitStatics: the simulation's asset database did not start");
        return false;
    }
    return true;
}

}  // namespace Lockstep
