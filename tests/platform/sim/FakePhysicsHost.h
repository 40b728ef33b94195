/*
 * Lets a test run PhysicsWorld2D without a real frame. The test fills the host through Add and
 * SetStatics, then calls Step; the world gets its bodies, statics, settings and time step from the
 * host's overrides and reports contacts back to it. Filters and the handler let a test step in
 * during a tick, and the recorded lists are read afterwards. Nothing here clears those lists, so
 * they grow over all ticks stepped.
 */
#pragma once
// A stand-in for the match frame as a physics host: bodies kept in a deque (stable
// addresses), listed in a chosen order, with every callback recorded.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sim/DynamicBody.h"
#include "platform/sim/IPhysicsHost.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/PhysicsWorld2D.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/StaticWorld2D.h"
#include "platform/sim/Transform2D.h"

namespace Lockstep::Testing {

// Entity kinds of the match, as the tests name them.
inline constexpr int32_t ActorType = 2;
inline constexpr int32_t DynamicDestructibleType = 3;
inline constexpr int32_t DoorType = 4;
inline constexpr int32_t ExitType = 5;
inline constexpr int32_t PickupType = 7;
inline constexpr int32_t RoomTriggerType = 10;

// GetBodies hands out pointers to Transform and Body, so the element must stay at its address
// while the world may use them.
struct FakeBody {
    EntityId Entity;
    Transform2D Transform;
    DynamicBody Body;
};

// One actor-pair callback. Actor and Other are the roles passed to the callback, ContactA and
// ContactB the order inside the contact, so a test can tell whether the two were swapped.
struct RecordedPair {
    bool Trigger = false;
    EntityId Actor;
    EntityId Other;
    EntityId ContactA;
    EntityId ContactB;
};

class FakePhysicsHost : public IPhysicsHost {
public:
    FakePhysicsHost() : _world(*this) { Settings.SolverIterations = 4; }

    // The index goes into the entity id and is independent of the position in Bodies; duplicates
    // are not checked. The returned reference stays valid over later calls.
    FakeBody& Add(int32_t type, int32_t index, FPVector2 position, DynamicBody body, FP rotation = FP::Zero) {
        Bodies.push_back(FakeBody{EntityId{index, 1, type}, Transform2D{position, rotation}, body});
        Order.push_back(static_cast<int32_t>(Bodies.size()) - 1);
        _world.Invalidate();
        return Bodies.back();
    }
    // The name must be a known layer, as the lookup result is dereferenced without a check.
    int32_t Layer(std::string_view name) const { return *PhysicsLayers::Default().NameToLayer(name); }
    uint32_t Mask(std::initializer_list<std::string_view> names) const { return PhysicsLayers::Default().GetMask(names); }

    // Even an empty list sets HasStatics, so GetStaticWorld then returns an empty world instead of
    // null.
    void SetStatics(const std::vector<StaticCollider2D>& colliders) {
        Statics.Build(colliders, PhysicsLayers::Default());
        HasStatics = true;
        _world.Invalidate();
    }
    void Step(int ticks = 1) {
        for (int i = 0; i < ticks; ++i) {
            _world.Step();
        }
    }

    // --- IPhysicsHost ---
    void GetBodies(std::vector<PhysicsBodyEntry>& bodies) override {
        // Entries are appended in the sequence given by Order, without clearing the vector: with
        // Order {2, 0, 1} the body added third is listed first.
        for (const int32_t index : Order) {
            FakeBody& body = Bodies[static_cast<size_t>(index)];
            bodies.push_back({body.Entity, &body.Transform, &body.Body});
        }
    }
    const StaticWorld2D* GetStaticWorld() const override { return HasStatics ? &Statics : nullptr; }
    const PhysicsLayers& GetPhysicsLayers() const override { return PhysicsLayers::Default(); }
    const PhysicsSettings& GetPhysicsSettings() const override { return Settings; }
    FP GetDeltaTime() const override { return DeltaTime; }
    const PhysicsMaterial* FindPhysicsMaterial(AssetRefT<PhysicsMaterial> material) const override {
        const auto it = Materials.find(material._id);
        return it == Materials.end() ? nullptr : &it->second;
    }
    PhysicsWorld2D& Physics() override { return _world; }

    // An unset filter accepts the contact. The test for it is needed because calling an empty
    // std::function throws.
    bool FilterStaticContact(StaticContact2D& contact) override { return StaticFilter ? StaticFilter(contact) : true; }
    bool FilterDynamicContact(DynamicContact2D& contact) override { return DynamicFilter ? DynamicFilter(contact) : true; }
    void OnCollisionStatic(StaticContact2D& contact) override {
        // The copy is recorded before the handler runs, so changes the handler makes to the
        // contact do not show in the record.
        CollisionStatic.push_back(contact);
        if (OnCollisionStaticHandler) {
            OnCollisionStaticHandler(contact);
        }
    }
    void OnTriggerStatic(StaticContact2D& contact) override { TriggerStatic.push_back(contact); }
    void OnCollisionDynamic(DynamicContact2D& contact) override { CollisionDynamic.push_back(contact); }
    void OnTriggerDynamic(DynamicContact2D& contact) override { TriggerDynamic.push_back(contact); }
    int32_t ActorEntityType() const override { return ActorType; }
    void OnCollisionActorPair(const PhysicsBodyEntry& actor, const PhysicsBodyEntry& other, DynamicContact2D& contact) override {
        Pairs.push_back({false, actor.Entity, other.Entity, contact.A.Entity, contact.B.Entity});
    }
    void OnTriggerActorPair(const PhysicsBodyEntry& actor, const PhysicsBodyEntry& other, DynamicContact2D& contact) override {
        Pairs.push_back({true, actor.Entity, other.Entity, contact.A.Entity, contact.B.Entity});
    }

    // A deque keeps references to its elements valid when push_back grows it; a vector could move
    // them and leave dangling pointers.
    std::deque<FakeBody> Bodies;
    // Positions in Bodies, in insertion order unless a test rearranges them.
    std::vector<int32_t> Order;
    StaticWorld2D Statics;
    bool HasStatics = false;
    PhysicsSettings Settings;
    // 65536 / 60 is 1092 raw once cut to a whole unit, so 60 ticks add up to 65520 raw, slightly
    // less than one second.
    FP DeltaTime = FP::One / 60;
    std::map<int32_t, PhysicsMaterial> Materials;

    std::function<bool(StaticContact2D&)> StaticFilter;
    std::function<bool(DynamicContact2D&)> DynamicFilter;
    std::function<void(StaticContact2D&)> OnCollisionStaticHandler;
    std::vector<StaticContact2D> CollisionStatic;
    std::vector<StaticContact2D> TriggerStatic;
    std::vector<DynamicContact2D> CollisionDynamic;
    std::vector<DynamicContact2D> TriggerDynamic;
    std::vector<RecordedPair> Pairs;

private:
    // Declared last, so the other members exist when the constructor passes *this to it, and it is
    // destroyed before them.
    PhysicsWorld2D _world;
};

// Extents are half sizes: center (5, 0) with extents (5, 1) covers x from 0 to 10 and y from -1 to
// 1 when not rotated.
inline StaticCollider2D Wall(FPVector2 center, FPVector2 extents, int32_t id, FP rotation = FP::Zero,
                             std::string layer = "Walls") {
    StaticCollider2D collider;
    collider.Shape = Shape2DConfig::Box(extents);
    collider.Transform = {center, rotation};
    collider.Layer = std::move(layer);
    collider.Id = id;
    return collider;
}

}  // namespace Lockstep::Testing
