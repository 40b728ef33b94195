#pragma once
// StaticWorld2D: the map's static colliders, placed, with their layers resolved and filed in
// a broad-phase grid. Built once from the map asset's list (the map asset keeps it next to
// its StaticCollider2D records and hands it to the physics through IPhysicsHost) and
// read-only afterwards.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/sim/FP.h"
#include "platform/sim/StaticCollider2D.h"

namespace Lockstep {

class PhysicsLayers;

namespace detail {
struct WorldShape2D;
struct GridItem;
class UniformGrid2D;
}  // namespace detail

class StaticWorld2D {
public:
    // The grid's cell size (larger when the map is wider than 256 cells).
    static constexpr FP DefaultCellSize = FP::FromRaw(4 * FP::RawOne);

    StaticWorld2D();
    ~StaticWorld2D();
    StaticWorld2D(StaticWorld2D&&) noexcept;
    StaticWorld2D& operator=(StaticWorld2D&&) noexcept;

    // Copies and places the colliders. A collider whose layer is not in the table, or whose
    // shape is none, is left out and logged; false when any was. The order of `colliders`
    // is kept: indices of this set are positions in that list. The build's lists are kept
    // for the next one, so building again (the engine's ground world does when its statics
    // change) allocates only for more than an earlier build held.
    bool Build(std::span<const StaticCollider2D> colliders, const PhysicsLayers& layers);

    size_t Count() const { return _colliders.size(); }
    const StaticCollider2D& Collider(size_t index) const { return _colliders[index]; }
    // The collider's layer index, -1 for one left out.
    int32_t Layer(size_t index) const { return _layers[index]; }
    const detail::WorldShape2D& Shape(size_t index) const;

    // Replaces `out` with the indices, ascending, of the included colliders whose bounds
    // overlap the box. The set is read-only: several worlds may query it.
    void Candidates(FPVector2 min, FPVector2 max, std::vector<int32_t>& out) const;

private:
    std::vector<StaticCollider2D> _colliders;
    std::vector<int32_t> _layers;
    std::vector<detail::WorldShape2D> _shapes;
    std::unique_ptr<detail::UniformGrid2D> _grid;
    // The grid's items of the last build, kept for the next.
    std::vector<detail::GridItem> _items;
};

}  // namespace Lockstep
