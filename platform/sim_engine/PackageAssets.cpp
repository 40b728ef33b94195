/*
 * Registers the package's holder classes without a resource prefix, so their holders do not become
 * engine resources.
 */
#include "platform/sim_engine/PackageAssets.h"

#include "platform/sim_engine/EngineAssetDatabase.h"

namespace Lockstep::Internal {

namespace {
template <class W>
void Add() {
    EngineAssetDatabase::RegisterWrapper<W>();
}
}  // namespace

// Each Add replaces an existing registration; AddPackageClasses puts the earlier ones back
// afterwards.
void RegisterPackageWrappers() {
    Add<HFSMAndDecisionAsset>();
    Add<HFSMOrDecisionAsset>();
    Add<HFSMNotDecisionAsset>();
    Add<HFSMStateAsset>();
    Add<HFSMRootAsset>();
    Add<AIBlackboardAsset>();
    Add<AIBlackboardInitializerAsset>();
    Add<AIConfigAsset>();
    Add<NavMeshAsset>();
    Add<NavMeshAgentConfigAsset>();
    Add<PhysicsMaterialAsset>();
    Add<PhysicsLayersAsset>();
    Add<SimulationConfigAsset>();
}

}  // namespace Lockstep::Internal
