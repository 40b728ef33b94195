#pragma once
// StaticBoxCollider2D: a box of the simulation's static geometry as a scene component, so
// that level tools can place, merge and read walls as scene objects. The box is Size (two
// fixed-point numbers, along the carrier's local x and z) times its carrier's world scale,
// centred on the carrier and turned by its rotation about the vertical; Height is kept for
// the tools (the simulation's 2D world has no height). Settings carry the map record's
// layer, trigger flag and collider id.
//
// The map's records are 2D: a record's (x, y) is the carrier's world (x, z). A record's
// rotation r turns its local X axis to (cos r, sin r), so the carrier's right axis lies
// along (cos r, 0, sin r).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/StaticCollider2D.h"

namespace Lockstep {

struct StaticColliderSettings {
    std::string Layer;
    bool Trigger = false;
    int32_t Id = 0;
};

class StaticBoxCollider2D final : public Engine::Component {
public:
    FPVector2 Size{FP::One, FP::One};
    FP Height = FP::One;
    StaticColliderSettings Settings;

    // A new root carrier holding the record's box: placed and turned as the record, scaled to
    // the box's full sizes (x, 1, z), with Size (1, 1) and Height 1. Null for a record that is
    // not a box.
    static StaticBoxCollider2D* FromRecord(const StaticCollider2D& record, std::string name = "Wall");

    // The record of the box as it stands in the world (extents are half the world sizes,
    // each the nearest fixed-point value).
    StaticCollider2D ToRecord() const;

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<StaticBoxCollider2D>();
        copy->Size = Size;
        copy->Height = Height;
        copy->Settings = Settings;
        return copy;
    }
};

}  // namespace Lockstep
