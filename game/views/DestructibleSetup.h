#pragma once
// DestructibleSetup: the destructible props as the presentation makes them. Place makes the
// view of one static prop under a parent (at the prop's place, turned by its rotation, with
// a mesh as its visible part); the level places each under its room, and Build places every
// static prop of the map, in the map's order, under one object. DressDynamic
// dresses the object the entity views make for a dynamic prop: a model (a mesh and an
// animator with the "Move" bool), the target-lock panel (a fade group at 0, inactive, with a
// MovingReticle as its first child) and the view with the prop's data from the map; a prop
// an actor can hide in is listed among the display's interactable objects from then until
// it is destroyed or its view goes. A dynamic prop is known by its entity, so its view's data
// index stays 0.

#include "platform/engine/GameObject.h"
#include "platform/sim/EntityId.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Game {

class DestructibleView;

class DestructibleSetup {
public:
    static DestructibleView* Place(Engine::GameObject& parent, const Match::DestructibleData& prop);
    static void Build(Engine::GameObject& level, const Match::ZudiduMapData& map);
    static DestructibleView* DressDynamic(Engine::GameObject& object, const Lockstep::EntityId& entity);
};

}  // namespace Game
