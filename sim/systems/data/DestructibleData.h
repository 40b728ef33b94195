#pragma once
// DestructibleData: one destructible prop of the map (the map holds the static ones and the
// movable ones in two lists; each room lists its own).
//   type             STATIC or DYNAMIC (the two lists already tell them apart)
//   invincible       a movable prop that takes no damage
//   canStash         an actor can hide in it
//   baseHP           starting health
//   index            its number within its kind (the lookup key; a static prop's collider
//                    id is index + 1)
//   regionIndex      carried only
//   roomIndex        room of a static prop (index into the map's rooms)
//   moneyValue       multiplier of the money an ordinary prop drops
//   position, rotation
//                    where it stands (its drops appear there) and how a movable one is
//                    turned at start
//   damagingData     blast effector cast when it is destroyed; a movable prop with one is a
//                    bot target
//   prefabName       view template of a movable prop ("DynamicsProps/" + prefabName)
//   shapeConfig, physicsMaterial, mass, drag
//                    body of a movable prop: shape, material, mass for pushes, and the
//                    share of its sliding velocity lost per second

#include <cstdint>
#include <string>

#include "platform/sim/AssetRef.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"
#include "platform/sim/PhysicsMaterial.h"
#include "platform/sim/Shape2DConfig.h"
#include "sim/state/AssetRefs.h"

namespace Match {

using Lockstep::FP;
using Lockstep::FPVector2;
using namespace Lockstep::Literals;

enum class DESTRUCTIBLE_TYPE : int32_t { STATIC = 0, DYNAMIC = 1 };

class Frame;

class DestructibleData {
public:
    // The entry of the match map's static (or movable) props whose index is that number,
    // by linear search; null when there is none. A static miss logs the line
    // "static destructible dont exist, Index: " followed by the index.
    static const DestructibleData* GetStaticDestructibleData(const Frame& f, int32_t index);
    static const DestructibleData* GetDynamicDestructibleData(const Frame& f, int32_t index);

    DESTRUCTIBLE_TYPE type = DESTRUCTIBLE_TYPE::STATIC;
    bool invincible = false;
    bool canStash = false;
    FP baseHP = 20_FP;
    int32_t index = 0;
    int32_t regionIndex = 0;
    int32_t roomIndex = 0;
    FP moneyValue;
    FPVector2 position;
    FP rotation;
    HitEffectorLink damagingData;
    std::string prefabName;
    Lockstep::Shape2DConfig shapeConfig;
    Lockstep::AssetLinkT<Lockstep::PhysicsMaterial> physicsMaterial;
    FP mass = 1_FP;
    FP drag = 0.2_FP;
};

}  // namespace Match
