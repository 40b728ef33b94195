#pragma once
// A physics host that holds the footprints as it was last handed them, with the moves told
// since, and finds nothing.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/physics/IPhysicsHost.h"

namespace EngineTests {

class RecordingHost final : public Engine::IPhysicsHost {
public:
    std::vector<Engine::GroundFootprint> placed;
    void Place(std::span<const Engine::GroundFootprint> footprints) override {
        placed.assign(footprints.begin(), footprints.end());
    }
    void Move(std::int32_t index, const Engine::GroundFootprint& footprint) override {
        placed.at(static_cast<std::size_t>(index)) = footprint;
    }
    void Overlap(const Lockstep::Shape2DConfig&, const Lockstep::Transform2D&, std::vector<std::int32_t>& found) override {
        found.clear();
    }
};

}  // namespace EngineTests
