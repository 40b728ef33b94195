#pragma once
// Registers the navigation's asset classes and records with a database:
//   record "NavMeshArea"        "Points" (the corners of a convex polygon), "Region" (a
//                               region name of the mesh, or left out)
//   class  "NavMesh"            "Name", "Regions" (names in index order, at most 64),
//                               "Areas", "CellSize"
//   class  "NavMeshAgentConfig" "Speed", "Acceleration", "AngularSpeed",
//                               "StoppingDistance", "UpdateRotation"
// Call it once per database, before loading files that hold them.

namespace Lockstep {

class AssetDatabase;

void RegisterNavMeshAssetClasses(AssetDatabase& database);

}  // namespace Lockstep
