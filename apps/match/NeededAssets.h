#pragma once
// NeededAssets: what a match needs from its data beyond files that load: every asset the
// match rules look up by a fixed identifier (the timers, the actor data, the bots' behaviour
// graph with its blackboard and navigation settings, the level's loot tables, pickups and
// materials, the cops' weapons), the pickup of every weapon ("<weapon>Pickup", which a
// dropped weapon becomes) and the prison map's navigation mesh for the bots. The rules
// themselves take a missing one as nothing to do (a bot without its graph stands still), so
// the program checks them all before a match starts.

#include <string>
#include <vector>

#include "platform/sim/AssetDatabase.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace MatchApp {

// One line per missing or mistyped asset ("no asset 'ZudiduAI' (HFSMRoot)"), in a fixed
// order; empty when the data has everything.
std::vector<std::string> MissingNeededAssets(const Lockstep::AssetDatabase& assets, const Match::ZudiduMapData& map);

}  // namespace MatchApp
