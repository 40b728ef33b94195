#pragma once
// EntityViews: the scene objects of the simulated entities. Refresh brings them in line with
// the current frame of the default runner (Runner::Default), and is called after each
// update of the runner: every entity the frame presents has one object, named after its
// kind and index and carrying an EntityLink with its reference, built by the view factory
// registered for its kind; an entity whose kind has no factory gets none. The object goes
// (Object::Destroy) when its entity is gone from the frame, when its slot holds a new
// version (which gets a new object), and when its runner shuts down or another runner
// becomes the default.
//
// The package knows no game: which entities a frame presents, and the view template of each
// (the EntityView asset its rules chose; none is a valid answer), come from the walk the game
// registers. The factory gets the object with its link already on it and the template, or
// null without one. Views only read the frame; they change no simulated state.
//
// Once warm (no entity coming or going) a refresh allocates nothing. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/EntityId.h"
#include "platform/sim/FrameBase.h"
#include "platform/sim/ViewTemplate.h"

namespace Lockstep {

class Runner;

// One entity the frame presents, with its view template.
struct PresentedEntity {
    EntityId Entity;
    AssetRefT<EntityView> Template;
};

class EntityViews {
public:
    // Appends the frame's presented entities to the list (it comes in empty).
    using Walk = std::function<void(const FrameBase& frame, std::vector<PresentedEntity>& into)>;
    // Dresses a new view object (its EntityLink is on it already).
    using ViewFactory =
        std::function<void(Engine::GameObject& object, const EntityId& entity, const EntityView* viewTemplate)>;

    static void RegisterWalk(Walk walk);
    // Registers (or replaces) the factory of an entity kind (EntityId::Type).
    static void RegisterFactory(int32_t entityType, ViewFactory factory);
    // Forgets the walk and the factories, and the views without destroying them (the engine's
    // reset frees the objects).
    static void Clear();

    // See above; with no running runner every view goes.
    static void Refresh();
    // Destroys every view.
    static void DestroyAll();

    // The live view object of the entity (this exact version), or null.
    static Engine::GameObject* ViewOf(const EntityId& entity);
    // How many views there are.
    static int Count();
    // Views made since the start of the run (a new object each).
    static int64_t Created();

private:
    struct View {
        EntityId Entity;
        Engine::Handle<Engine::GameObject> Object;
        bool Seen = false;
    };
    using Entry = std::pair<uint64_t, View>;
    static EntityViews& State();
    // The view of that key, or where it would go.
    std::vector<Entry>::iterator Find(uint64_t key);
    // The view of that key; the end when there is none.
    std::vector<Entry>::iterator FindExact(uint64_t key);
    void Create(const FrameBase& frame, const PresentedEntity& presented);
    static uint64_t Key(const EntityId& entity) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(entity.Type)) << 32) | static_cast<uint32_t>(entity.Index);
    }

    Walk _walk;
    std::map<int32_t, ViewFactory> _factories;
    std::vector<Entry> _views;  // by kind and index, ascending
    std::vector<PresentedEntity> _presented;
    int64_t _runnerStart = 0;
    int64_t _created = 0;
};

}  // namespace Lockstep
