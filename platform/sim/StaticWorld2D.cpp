/*
 * Turns a list of map colliders into records, layers and placed shapes, held in parallel arrays
 * under the same index, and files the shapes' bounds in a uniform grid. Build fills the arrays in
 * one pass and then rebuilds the grid from them. Candidates passes a box on to that grid, so its
 * answer reflects the last Build, and the indices it gives fit Collider, Layer and Shape.
 */
#include "platform/sim/StaticWorld2D.h"

#include "platform/sim/Log.h"
#include "platform/sim/PhysicsLayers.h"
#include "platform/sim/internal/Collide2D.h"
#include "platform/sim/internal/UniformGrid2D.h"

namespace Lockstep {

StaticWorld2D::StaticWorld2D() : _grid(std::make_unique<detail::UniformGrid2D>()) {}
// Defaulted here because the header only forward-declares the grid, and deleting it through
// unique_ptr needs the full type.
StaticWorld2D::~StaticWorld2D() = default;
StaticWorld2D::StaticWorld2D(StaticWorld2D&&) noexcept = default;
StaticWorld2D& StaticWorld2D::operator=(StaticWorld2D&&) noexcept = default;

bool StaticWorld2D::Build(std::span<const StaticCollider2D> colliders, const PhysicsLayers& layers) {
    bool ok = true;
    _colliders.assign(colliders.begin(), colliders.end());
    _layers.assign(_colliders.size(), -1);
    _shapes.assign(_colliders.size(), detail::WorldShape2D{});
    std::vector<detail::GridItem>& items = _items;
    items.assign(_colliders.size(), detail::GridItem{});
    for (size_t i = 0; i < _colliders.size(); ++i) {
        StaticCollider2D& collider = _colliders[i];
        collider.Shape = collider.Shape.WithBroadRadius();
        const std::optional<int32_t> layer = layers.NameToLayer(collider.Layer);
        // A collider left out keeps its index with Include false. If number 1 of three has an
        // unknown layer, the third is still number 2.
        items[i].Include = false;
        if (!layer) {
            Log::Error("static collider " + std::to_string(i) + " (id " + std::to_string(collider.Id) + "): unknown physics layer '" +
                       collider.Layer + "'; the collider is left out");
            ok = false;
            continue;
        }
        if (collider.Shape.ShapeType != Shape2DType::Circle && collider.Shape.ShapeType != Shape2DType::Box) {
            Log::Error("static collider " + std::to_string(i) + " (id " + std::to_string(collider.Id) +
                       "): no shape; the collider is left out");
            ok = false;
            continue;
        }
        _layers[i] = *layer;
        _shapes[i] = detail::PlaceShape(collider.Shape, collider.Transform);
        items[i] = {_shapes[i].Min, _shapes[i].Max, true};
    }
    _grid->Build(items, DefaultCellSize);
    return ok;
}

const detail::WorldShape2D& StaticWorld2D::Shape(size_t index) const {
    return _shapes[index];
}

void StaticWorld2D::Candidates(FPVector2 min, FPVector2 max, std::vector<int32_t>& out) const {
    _grid->Query(min, max, out);
}

}  // namespace Lockstep
