/*
 * Converts a map's box record to a scene object and back through the carrier's transform. Values
 * pass through float on the way, so a round trip can differ from the original in its lowest bits.
 */
#include "platform/sim_engine/StaticBoxCollider2D.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Transform.h"
#include "platform/sim/Shape2DConfig.h"

namespace Lockstep {

namespace {

constexpr double kRadToDeg = 180.0 / std::numbers::pi;

float ToFloat(FP value) { return static_cast<float>(value.ToDoubleForDisplay()); }

// Rounds to the nearest raw step, halves away from zero, where a plain cast would cut toward zero.
FP NearestFP(double value) { return FP::FromRaw(std::llround(value * static_cast<double>(FP::RawOne))); }

}  // namespace

StaticBoxCollider2D* StaticBoxCollider2D::FromRecord(const StaticCollider2D& record, std::string name) {
    if (record.Shape.ShapeType != Shape2DType::Box) return nullptr;
    Engine::GameObject* carrier = Engine::GameObject::Create(std::move(name));
    Engine::Transform* t = carrier->transform();
    t->SetPosition({ToFloat(record.Transform.Position.X), 0, ToFloat(record.Transform.Position.Y)});
    // The engine turns +x toward -z for a positive angle about +y, the map toward +y.
    t->SetEulerAngles({0, static_cast<float>(-record.Transform.Rotation.ToDoubleForDisplay() * kRadToDeg), 0});
    // Extents are half sizes: (1.5, 0.5) gives scale (3, 1, 1), and ToRecord halves 3 back to 1.5.
    t->SetLocalScale({2 * ToFloat(record.Shape.BoxExtents.X), 1, 2 * ToFloat(record.Shape.BoxExtents.Y)});
    auto* box = carrier->AddComponent<StaticBoxCollider2D>();
    box->Settings = {record.Layer, record.IsTrigger, record.Id};
    return box;
}

StaticCollider2D StaticBoxCollider2D::ToRecord() const {
    const Engine::Transform* t = transform();
    const Engine::Vector3 position = t->position();
    const Engine::Vector3 right = t->right();
    const Engine::Vector3 scale = t->lossyScale();
    StaticCollider2D record;
    // A mirrored carrier has a negative scale; the absolute value keeps the extents from taking
    // its sign.
    record.Shape = Shape2DConfig::Box({NearestFP(Size.X.ToDoubleForDisplay() * std::abs(scale.x) / 2),
                                       NearestFP(Size.Y.ToDoubleForDisplay() * std::abs(scale.z) / 2)});
    record.Transform.Position = {NearestFP(position.x), NearestFP(position.z)};
    // A right axis of (0, 0, 1) gives pi/2. Angles come back within -pi to pi, so a record turned
    // by 3pi/2 returns as -pi/2.
    record.Transform.Rotation = NearestFP(std::atan2(static_cast<double>(right.z), static_cast<double>(right.x)));
    record.Layer = Settings.Layer;
    record.IsTrigger = Settings.Trigger;
    record.Id = Settings.Id;
    return record;
}

}  // namespace Lockstep
