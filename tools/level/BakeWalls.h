#pragma once
// BakeWalls: replaces the many short wall boxes of each room by a few long ones, and puts
// them back. It works on every room view of the loaded scenes whose object is active, and on
// the static box colliders under each room's wallContainer (inactive ones included).
//
// A wall is compared through a probe, an axis-aligned stand-in (ApplyRotation): the probe's
// scale is the wall's extent along x, y and z once its rotation is rounded to 5 degrees, and
// its position the wall's rounded up to a multiple of 0.1.
//
// BakeAllCombinaisons groups each room's walls into chains: a chain grows from its first
// wall by walls still free, taken from the last to the first, that are aligned with the wall
// being extended (same probe x for a chain along z, same z for one along x; the first
// neighbour found fixes which) and whose probe boxes, enlarged by 10 %, meet it (touching
// counts). Each chain is ordered along its axis; the room's wallsCombinaison becomes the
// chains and the room's wall carriers are deactivated.
//
// BakeAllWalls builds one wall per chain under a new root "LOCKSTEPOPTIMIZEDWALLS": a lone
// wall keeps its place and rotation and becomes 10 high; a longer chain becomes one box 0.5
// thick and 10 high that spans its parts from the nearest to the farthest extent along its
// axis (gaps between parts included), standing across the axis where its farthest part
// stands. Room views with no chains add nothing. Each call adds a container of its own.
//
// ReactiveAllWalls reactivates every room's wall carriers and destroys one container (the
// first made that is not already being destroyed); the chains are kept.

#include "platform/engine/Transform.h"

namespace LevelTools {

class BakeWalls {
public:
    static constexpr const char* ContainerName = "LOCKSTEPOPTIMIZEDWALLS";
    static constexpr float MergedHeight = 10;
    static constexpr float MergedThickness = 0.5f;

    static void ApplyRotation(const Engine::Transform& source, Engine::Transform& probe);
    static void BakeAllCombinaisons();
    static void BakeAllWalls();
    static void ReactiveAllWalls();
};

}  // namespace LevelTools
