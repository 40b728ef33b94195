// The static box collider's carrier against the map's records: placement, turn and extents
// both ways.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/sim_engine/StaticBoxCollider2D.h"

namespace Lockstep {
namespace {

TEST(StaticBoxCollider2D, CarriesAMapRecordAndGivesItBack) {
    Engine::Runtime::Reset();
    for (const double rotation : {0.0, 0.5, -1.5707963}) {
        StaticCollider2D record;
        // Box extents are half sizes: 2 and 1/4 become the local scales 4 and 0.5, with 1 for the
        // unused height.
        record.Shape = Shape2DConfig::Box({FP::FromRaw(2 * FP::RawOne), FP::FromRaw(FP::RawOne / 4)});
        // The record's y becomes the engine's z: (6.5, -3) is placed at (6.5, 0, -3).
        record.Transform.Position = {FP::FromRaw(13 * FP::RawOne / 2), FP::FromRaw(-3 * FP::RawOne)};
        // Rounded to the nearest raw unit, for example 0.5 to 32768 and -1.5707963 to -102944.
        record.Transform.Rotation = FP::FromRaw(std::llround(rotation * FP::RawOne));
        record.Layer = "Walls";
        record.IsTrigger = true;
        record.Id = 1004;
        StaticBoxCollider2D* box = StaticBoxCollider2D::FromRecord(record);
        ASSERT_NE(box, nullptr);
        const Engine::Transform* t = box->transform();
        EXPECT_NEAR(t->right().x, std::cos(rotation), 1e-5);
        EXPECT_NEAR(t->right().z, std::sin(rotation), 1e-5);
        EXPECT_EQ(t->position(), (Engine::Vector3{6.5f, 0, -3}));
        EXPECT_EQ(t->localScale(), (Engine::Vector3{4, 1, 0.5f}));

        const StaticCollider2D back = box->ToRecord();
        EXPECT_EQ(back.Shape.BoxExtents, record.Shape.BoxExtents);
        EXPECT_EQ(back.Transform.Position, record.Transform.Position);
        // The angle passes through the transform's floating-point rotation, so one raw unit of
        // difference is allowed. The position and extents used here are exact in floats and must
        // come back unchanged.
        EXPECT_LE(std::abs(back.Transform.Rotation.RawValue - record.Transform.Rotation.RawValue), 1) << rotation;
        EXPECT_EQ(back.Layer, "Walls");
        EXPECT_TRUE(back.IsTrigger);
        EXPECT_EQ(back.Id, 1004);
    }
    StaticCollider2D circle;
    // A record of another shape gives null, so callers have to check the result before using it.
    circle.Shape = Shape2DConfig::Circle(FP::One);
    EXPECT_EQ(StaticBoxCollider2D::FromRecord(circle), nullptr);
    Engine::Runtime::Reset();
}

}  // namespace
}  // namespace Lockstep
