/*
 * Stands in for a target in tests: it takes hits and pushes, keeps their values in order, and
 * leaves judging them to the test.
 */
#pragma once
// An object that records the hits and pushes it receives.

#include <memory>
#include <string>
#include <vector>

#include "game/physics_world/Actor.h"
#include "game/physics_world/IDamageable.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace WorldTests {

// Health stays at 100 and the probe stays alive because the setters and Die() discard their input,
// so one hit cannot alter the next.
class HitProbe final : public Engine::Behaviour,
                       public Game::PhysicsWorld::IDamageable,
                       public Game::PhysicsWorld::IPushable {
public:
    float HP() const override { return 100; }
    void HP(float) override {}
    bool alive() const override { return true; }
    void alive(bool) override {}
    void GetHit(Game::PhysicsWorld::Actor*, float value, const std::string&) override { damages.push_back(value); }
    void Die(Game::IActor*, const std::string&) override {}
    void AddForce(const Engine::Vector3& force, const Engine::Vector3& hitPoint) override {
        // Both lists grow together, so equal indices describe the same push.
        forces.push_back(force);
        points.push_back(hitPoint);
    }
    // A clone starts with empty records.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<HitProbe>(); }

    std::vector<float> damages;
    std::vector<Engine::Vector3> forces;
    std::vector<Engine::Vector3> points;
};

}  // namespace WorldTests
