/*
 * Ties the names used in asset files to the members that receive their values; the quoted names
 * are part of the file format, so changing one affects existing assets, while a renamed member
 * only needs its pointer updated here.
 */
#include "platform/sim/NavMeshAssetClasses.h"

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/NavMesh.h"
#include "platform/sim/NavMeshAgentConfig.h"

namespace Lockstep {

void RegisterNavMeshAssetClasses(AssetDatabase& database) {
    // Region may be left out; the string then stays empty, which means no region.
    database.RegisterRecord<NavMeshArea>("NavMeshArea")
        .Required("Points", &NavMeshArea::Points)
        .Field("Region", &NavMeshArea::Region);
    database.RegisterClass<NavMesh>("NavMesh")
        .Field("Name", &NavMesh::Name)
        .Field("Regions", &NavMesh::Regions)
        .Required("Areas", &NavMesh::Areas)
        .Field("CellSize", &NavMesh::CellSize);
    database.RegisterClass<NavMeshAgentConfig>("NavMeshAgentConfig")
        .Field("Speed", &NavMeshAgentConfig::Speed)
        .Field("Acceleration", &NavMeshAgentConfig::Acceleration)
        .Field("AngularSpeed", &NavMeshAgentConfig::AngularSpeed)
        .Field("StoppingDistance", &NavMeshAgentConfig::StoppingDistance)
        .Field("UpdateRotation", &NavMeshAgentConfig::UpdateRotation);
}

}  // namespace Lockstep
