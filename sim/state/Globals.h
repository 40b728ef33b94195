#pragma once
// _globals_: the one record of a frame that is not an entity: the per-player input slots,
// the simulation's settings and random generator, the enabled systems, the match clocks and
// counters, the state of every destructible of the map and the shuffled spawn points.
// Plain data, zero when the frame allocates it. Fixed arrays are stored as _name and reached
// through name(i) (IndexOutOfRange outside the array).

#include <cstdint>
#include <type_traits>

#include "platform/sim/BitSet256.h"
#include "platform/sim/FP.h"
#include "platform/sim/RNGSession.h"
#include "platform/sim/SimulationConfig.h"
#include "platform/sim/Transform2D.h"
#include "sim/state/AssetRefs.h"
#include "sim/state/BitSet1024.h"
#include "sim/state/Components.h"
#include "sim/state/EntityRef.h"
#include "sim/state/FixedArray.h"
#include "sim/state/Input.h"

namespace Match {

struct _globals_ {
    static constexpr int32_t inputSize = Input::MAX_COUNT;
    static constexpr int32_t destructiblesInfoSize = 1024;
    static constexpr int32_t dynamicDestructibleInfoSize = 1024;
    static constexpr int32_t randomizedInmateSpawnPointsSize = 32;
    static constexpr int32_t randomizedCopSpawnPointsSize = 16;

    Input _input[inputSize];
    Lockstep::PhysicsSettings PhysicsSettings;
    Lockstep::RNGSession RngSession;
    AssetRefMap Map;
    int32_t _padding0 = 0;
    Lockstep::BitSet256 Systems;
    FP DeltaTime;
    uint64_t NavMeshRegions = 0;
    BitSet1024 shinyDestructibles;
    BitSet1024 disabledStaticDestructibles;
    DestructibleInfo _destructiblesInfo[destructiblesInfoSize];
    DestructibleInfo _dynamicDestructibleInfo[dynamicDestructibleInfoSize];
    uint32_t maxStaticDestructibles = 0;
    uint32_t maxDynamicDestructibles = 0;
    AssetRefGameplayData _gameplayData;
    AssetRefLayerData _layerData;
    EntityRefExit exitActive;
    FP timerLeft;
    FP currentTimerLeft;
    FP timeLeftAfterFirstEscape;
    bool emergencyMode = false;
    uint8_t _padding1[7] = {};
    FP timerCops;
    int32_t actorEscaped = 0;
    int32_t inmateNumber = 0;
    int32_t copNumber = 0;
    int32_t playerInmateNumber = 0;
    int32_t playerCopNumber = 0;
    int32_t tokenRemaining = 0;
    Lockstep::Transform2D _randomizedInmateSpawnPoints[randomizedInmateSpawnPointsSize];
    Lockstep::Transform2D _randomizedCopSpawnPoints[randomizedCopSpawnPointsSize];
    AssetRefTimersData _timersData;
    int32_t _padding2 = 0;
    FP elapsedTime;

    MATCH_FIXED_ARRAY_ACCESSOR(Input, input)
    MATCH_FIXED_ARRAY_ACCESSOR(DestructibleInfo, destructiblesInfo)
    MATCH_FIXED_ARRAY_ACCESSOR(DestructibleInfo, dynamicDestructibleInfo)
    MATCH_FIXED_ARRAY_ACCESSOR(Lockstep::Transform2D, randomizedInmateSpawnPoints)
    MATCH_FIXED_ARRAY_ACCESSOR(Lockstep::Transform2D, randomizedCopSpawnPoints)
    MATCH_ASSET_PROPERTY(gameplayData, _gameplayData, GameplayData)
    MATCH_ASSET_PROPERTY(layerData, _layerData, LayerData)
    MATCH_ASSET_PROPERTY(timersData, _timersData, TimersData)
};

static_assert(std::has_unique_object_representations_v<_globals_>);

}  // namespace Match
