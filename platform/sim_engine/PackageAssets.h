#pragma once
// The holders of the package's own asset classes: the bot toolkit's graph (root, states and
// the logical decisions) and blackboards, the navigation's mesh and agent settings, the 2D
// physics' materials and layers, and the simulation's configuration. HFSMDecisionAsset and
// AIActionAsset are the abstract bases of every decision and action node holder, the
// game's nodes included. EngineAssetDatabase registers these holders itself.

#include "platform/sim/AIBlackboard.h"
#include "platform/sim/AIBlackboardInitializer.h"
#include "platform/sim/AIConfig.h"
#include "platform/sim/HFSMLogicDecisions.h"
#include "platform/sim/HFSMRoot.h"
#include "platform/sim/HFSMState.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshAgentConfig.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim_engine/AssetWrapper.h"

namespace Lockstep {

class HFSMDecisionAsset : public AssetBase {};
class AIActionAsset : public AssetBase {};

class HFSMAndDecisionAsset final : public AssetWrapper<HFSMAndDecision, HFSMDecisionAsset> {};
class HFSMOrDecisionAsset final : public AssetWrapper<HFSMOrDecision, HFSMDecisionAsset> {};
class HFSMNotDecisionAsset final : public AssetWrapper<HFSMNotDecision, HFSMDecisionAsset> {};
class HFSMStateAsset final : public AssetWrapper<HFSMState> {};
class HFSMRootAsset final : public AssetWrapper<HFSMRoot> {};
class AIBlackboardAsset final : public AssetWrapper<AIBlackboard> {};
class AIBlackboardInitializerAsset final : public AssetWrapper<AIBlackboardInitializer> {};
class AIConfigAsset final : public AssetWrapper<AIConfig> {};
class NavMeshAsset final : public AssetWrapper<NavMesh> {};
class NavMeshAgentConfigAsset final : public AssetWrapper<NavMeshAgentConfig> {};
class PhysicsMaterialAsset final : public AssetWrapper<PhysicsMaterial> {};
class PhysicsLayersAsset final : public AssetWrapper<PhysicsLayers> {};
class SimulationConfigAsset final : public AssetWrapper<SimulationConfig> {};

namespace Internal {
// Registers the holders above where the class has none yet.
void RegisterPackageWrappers();
}  // namespace Internal

}  // namespace Lockstep
