#pragma once
// Registers the 2D physics' asset classes and records with a database, so that asset files
// can hold them (the map asset's static colliders, the bodies' shapes in data assets):
//   record "Shape2DConfig"     "ShapeType" (0 none, 1 circle, 2 box), "CircleRadius",
//                              "BoxExtents" (half sizes); BroadRadius is derived
//   record "StaticCollider2D"  "Shape", "Transform", "Layer" (a layer name), "IsTrigger", "Id"
//   class  "PhysicsMaterial"   "LinearDamping", "Friction", "Restitution"
//   record "PhysicsLayerPair"  "A", "B" (layer names)
//   class  "PhysicsLayers"     "Layers" (names in index order), "Collisions" (pairs)
// Call it once per database, before registering the classes whose fields use these records.

namespace Lockstep {

class AssetDatabase;

void RegisterPhysicsAssetClasses(AssetDatabase& database);

}  // namespace Lockstep
