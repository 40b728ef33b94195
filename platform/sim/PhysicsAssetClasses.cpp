/*
 * Binds the names used in asset files to the members of the physics types, one chain of calls for
 * each type. The plain structs that sit inside other data go in as records, and the types derived
 * from Asset as classes. PhysicsLayerPair is registered before PhysicsLayers, whose Collisions
 * field holds it.
 */
#include "platform/sim/PhysicsAssetClasses.h"

#include "platform/sim/AssetDatabase.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/Shape2DConfig.h"
#include "platform/sim/StaticCollider2D.h"

namespace Lockstep {

void RegisterPhysicsAssetClasses(AssetDatabase& database) {
    database.RegisterRecord<Shape2DConfig>("Shape2DConfig")
        .Field("ShapeType", &Shape2DConfig::ShapeType)
        .Field("CircleRadius", &Shape2DConfig::CircleRadius)
        .Field("BoxExtents", &Shape2DConfig::BoxExtents);
    database.RegisterRecord<StaticCollider2D>("StaticCollider2D")
        .Required("Shape", &StaticCollider2D::Shape)
        .Field("Transform", &StaticCollider2D::Transform)
        .Required("Layer", &StaticCollider2D::Layer)
        .Field("IsTrigger", &StaticCollider2D::IsTrigger)
        .Required("Id", &StaticCollider2D::Id);
    database.RegisterClass<PhysicsMaterial>("PhysicsMaterial")
        .Field("LinearDamping", &PhysicsMaterial::LinearDamping)
        .Field("Friction", &PhysicsMaterial::Friction)
        .Field("Restitution", &PhysicsMaterial::Restitution);
    database.RegisterRecord<PhysicsLayerPair>("PhysicsLayerPair")
        .Required("A", &PhysicsLayerPair::A)
        .Required("B", &PhysicsLayerPair::B);
    // Only the two source fields are bound; the collision matrix is worked out from them by
    // PhysicsLayers::Build.
    database.RegisterClass<PhysicsLayers>("PhysicsLayers")
        .Required("Layers", &PhysicsLayers::Layers)
        .Field("Collisions", &PhysicsLayers::Collisions);
}

}  // namespace Lockstep
